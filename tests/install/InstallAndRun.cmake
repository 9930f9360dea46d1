cmake_minimum_required(VERSION 3.25)
# cmake -DBUILD=build/dir -DWORK=scratch -DSCRIPT=file.script
#       -DDESKTOP_FILE_VALIDATE=path -DAPPSTREAMCLI=path -P InstallAndRun.cmake
# Installs into WORK/prefix, runs the installed program from WORK/elsewhere
# with its progress in WORK/xdg, and validates the desktop files.
set(prefix ${WORK}/prefix)
set(elsewhere ${WORK}/elsewhere)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${elsewhere})

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

set(expected_files
  bin/trailfire share/trailfire/vehicles.json share/trailfire/levels/level_00.json
  share/applications/trailfire.desktop share/metainfo/org.trailfire.Trailfire.metainfo.xml
  share/man/man6/trailfire.6.gz share/doc/trailfire/copyright)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected_files share/icons/hicolor/${size}x${size}/apps/trailfire.png)
endforeach()
foreach(file ${expected_files})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# Without an override the installed program must read its own copy, not the source tree.
set(game ${CMAKE_COMMAND} -E env --unset=TRAILFIRE_DATA_DIR XDG_DATA_HOME=${WORK}/xdg ${prefix}/bin/trailfire)
run("trailfire --check-content" ${game} --check-content)
if(NOT out STREQUAL "content OK: ${prefix}/share/trailfire\n")
  message(FATAL_ERROR "trailfire --check-content read the wrong folder: ${out}")
endif()
run("the headless script" ${game} --headless --device-memory 3072 --script ${SCRIPT})
if(NOT EXISTS ${WORK}/xdg/trailfire/prefs.sqlite3)
  message(FATAL_ERROR "the installed program kept no progress in XDG_DATA_HOME/trailfire")
endif()

if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate or appstreamcli missing (tools/setup.sh installs them)")
endif()
run("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/trailfire.desktop)
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
run("appstreamcli validate" ${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/org.trailfire.Trailfire.metainfo.xml)
