# tf_add_test(name SOURCES a.cpp b.cpp LIBS tf_core ... [LABELS ...] [SLOW gtest-filter])
# One GoogleTest executable; each TEST becomes its own CTest entry. The tests
# that SLOW matches (a --gtest_filter pattern, e.g. "*EveryRaceLevel*") are
# labelled slow, so the fast preset leaves them out.
function(tf_add_test name)
  cmake_parse_arguments(T "" "SLOW" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tf_flags GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  if(T_SLOW)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${T_SLOW}"
      PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy LABELS "${T_LABELS}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${T_SLOW}"
      PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy LABELS "${T_LABELS};slow")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy LABELS "${T_LABELS}")
  endif()
endfunction()

# tf_add_bench(name [WINDOW] SOURCES a.cpp LIBS tf_core ...)
# Also a CTest smoke run of every benchmark, a few iterations each (bench/BenchSmoke.h);
# WINDOW runs it in a virtual X server, for benchmarks that draw.
function(tf_add_bench name)
  cmake_parse_arguments(B "WINDOW" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE tf_flags benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  tf_add_smoke_run(bench_smoke_${name} LABELS benchmark WINDOW ${B_WINDOW}
    COMMAND $<TARGET_FILE:${name}> --benchmark_min_time=0.001)
endfunction()

# tf_add_smoke_run(test_name [WINDOW ON] [LABELS ...] COMMAND program args...)
# Runs a program once as a test, with the dummy audio driver; WINDOW ON runs it
# under xvfb-run with software GL and adds the screenshot label (skipped
# without xvfb-run).
function(tf_add_smoke_run test)
  cmake_parse_arguments(S "" "WINDOW" "LABELS;COMMAND" ${ARGN})
  set(command ${S_COMMAND})
  set(labels smoke ${S_LABELS})
  set(environment SDL_AUDIODRIVER=dummy TRAILFIRE_BENCH_SMOKE=1)
  if(S_WINDOW)
    find_program(XVFB_RUN xvfb-run)
    if(NOT XVFB_RUN)
      return()
    endif()
    list(PREPEND command ${XVFB_RUN} -a -s "-screen 0 1280x720x24")
    list(APPEND labels screenshot)
    # The GL driver keeps allocations until exit.
    list(APPEND environment ASAN_OPTIONS=detect_leaks=0)
  endif()
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES LABELS "${labels}" TIMEOUT 120 ENVIRONMENT "${environment}")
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
