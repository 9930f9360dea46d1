cmake_minimum_required(VERSION 3.25)
# Runs trailfire once and checks its exit status and output.
#   EXE        the trailfire executable
#   ARGS       its arguments, separated by '|'; @WORK@ is a fresh folder for this test
#   WORK       that folder (emptied first)
#   STATUS     the expected exit status, or several separated by '|' ("0|143")
#   STDOUT     optional: a file whose text standard output must equal
#   STDERR     optional: text that standard error must contain
#   CREATES    optional: a file that the run must leave in WORK (its working folder)
#   PICTURES   optional: KIND:FILE pairs separated by '|', screenshots in WORK that
#              PICTURE_CHECK (e2e_picture_check) must pass
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "@WORK@" "${WORK}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
execute_process(COMMAND "${EXE}" ${args} WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(problems "")
if(NOT status MATCHES "^(${STATUS})$")
  string(APPEND problems "exit status ${status}, expected ${STATUS}\n")
endif()
if(STDOUT)
  file(READ "${STDOUT}" expected)
  if(NOT out STREQUAL expected)
    string(APPEND problems "standard output differs from ${STDOUT}\n")
  endif()
endif()
if(DEFINED STDERR)
  string(FIND "${err}" "${STDERR}" at)
  if(at EQUAL -1)
    string(APPEND problems "standard error lacks: ${STDERR}\n")
  endif()
endif()
if(CREATES AND NOT EXISTS "${WORK}/${CREATES}")
  string(APPEND problems "the run left no ${CREATES}\n")
endif()
string(REPLACE "|" ";" pictures "${PICTURES}")
foreach(picture IN LISTS pictures)
  string(REPLACE ":" ";" kind_and_file "${picture}")
  list(GET kind_and_file 0 kind)
  list(GET kind_and_file 1 file)
  execute_process(COMMAND "${PICTURE_CHECK}" ${kind} "${WORK}/${file}" RESULT_VARIABLE picture_status
    ERROR_VARIABLE picture_err)
  if(NOT picture_status EQUAL 0)
    string(APPEND problems "${picture_err}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}--- stdout ---\n${out}--- stderr ---\n${err}")
endif()
# Passing runs keep the game's log lines in the test log too (sanitizer
# reports, content errors, warnings).
message(STATUS "--- stderr ---\n${err}")
