# tf_add_test(name SOURCES a.cpp b.cpp LIBS tf_core ...)
# One GoogleTest executable; each TEST becomes its own CTest entry.
function(tf_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tf_flags GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy LABELS "${T_LABELS}")
endfunction()

# tf_add_bench(name SOURCES a.cpp LIBS tf_core ...)
function(tf_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE tf_flags benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt,
# so modules can be added without touching a shared list.
function(tf_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
