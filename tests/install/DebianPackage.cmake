cmake_minimum_required(VERSION 3.25)
# cmake -DBUILD=build/dir -DWORK=scratch -DCPACK=cpack -DDPKG_DEB=dpkg-deb -P DebianPackage.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${CPACK} -G DEB -B ${WORK} --config ${BUILD}/CPackConfig.cmake)
file(GLOB packages ${WORK}/trailfire_*_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one trailfire .deb in ${WORK}, found: ${packages}")
endif()

run(${DPKG_DEB} --field ${packages} Package Section Depends)
foreach(wanted "Package: trailfire" "Section: games" "fonts-dejavu-core" "fonts-noto-core" "libgl1"
               "libsdl2-2.0-0" "libbullet" "libsqlite3-0" "libharfbuzz0b" "libfontconfig1")
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's control fields lack ${wanted}:\n${out}")
  endif()
endforeach()

run(${DPKG_DEB} --contents ${packages})
foreach(wanted ./usr/bin/trailfire ./usr/share/trailfire/vehicles.json ./usr/share/trailfire/levels/level_51.json
               ./usr/share/applications/trailfire.desktop ./usr/share/metainfo/org.trailfire.Trailfire.metainfo.xml
               ./usr/share/icons/hicolor/256x256/apps/trailfire.png ./usr/share/man/man6/trailfire.6.gz
               ./usr/share/doc/trailfire/copyright)
  string(FIND "${out}" " ${wanted}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${wanted}:\n${out}")
  endif()
endforeach()
