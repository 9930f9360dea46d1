cmake_minimum_required(VERSION 3.25)
# Kills the game with SIGKILL at moments around a purchase tap, again and
# again, and checks that each next start finds the purchase wholly made or
# not made, with cash to match.
#   EXE   the trailfire executable
#   HERE  the folder of the scripts
#   WORK  a folder for the prefs (emptied first)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(made 0)
set(unmade 0)
foreach(run RANGE 1 12)
  file(REMOVE "${WORK}/prefs.sqlite3" "${WORK}/prefs.sqlite3-wal" "${WORK}/prefs.sqlite3-shm")
  # Delays from before the tap to well after it (the tap comes ~0.1 s in).
  math(EXPR delay_ms "40 + ${run} * 15")
  execute_process(
    COMMAND sh -c "\"$0\" --headless --prefs \"$1/prefs.sqlite3\" --scene MainMenu --script \"$2\" >/dev/null 2>&1 & pid=$!; sleep $3; kill -9 $pid; wait $pid; exit 0"
      "${EXE}" "${WORK}" "${HERE}/garage_kill_buy.script" "0.${delay_ms}"
    RESULT_VARIABLE status)
  if(delay_ms GREATER_EQUAL 1000)
    message(FATAL_ERROR "delay out of range")
  endif()
  execute_process(COMMAND "${EXE}" --headless --prefs "${WORK}/prefs.sqlite3" --scene MainMenu
                    --script "${HERE}/garage_dump.script"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: the next start failed (${status}):\n${err}")
  endif()
  string(REGEX MATCH "cash=([0-9-]+)" _ "${out}")
  set(cash "${CMAKE_MATCH_1}")
  string(FIND "${out}" "car1=unlock" owned)
  if(owned GREATER -1)
    math(EXPR made "${made} + 1")
    set(expected 2000)
  else()
    math(EXPR unmade "${unmade} + 1")
    set(expected 5000)
  endif()
  # Killed before the script stored its cash, the first-run grant stands.
  if(NOT cash STREQUAL expected AND NOT (owned EQUAL -1 AND cash STREQUAL "1000"))
    message(FATAL_ERROR "run ${run} (killed after ${delay_ms} ms): cash=${cash} with car1 ${owned}\n${out}")
  endif()
endforeach()
message(STATUS "purchases wholly made: ${made}, not made: ${unmade}")
if(made EQUAL 0)
  message(FATAL_ERROR "no run lived long enough to buy: the kill times need to be later")
endif()
