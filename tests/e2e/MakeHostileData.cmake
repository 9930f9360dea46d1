cmake_minimum_required(VERSION 3.25)
# Copies the data folder SRC to DST with level 0 holding one mistyped
# coordinate (x = 200 km), which the content check rejects.
file(REMOVE_RECURSE "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}")
set(level "${DST}/levels/level_00.json")
file(READ "${level}" text)
string(REPLACE "[33.28, 22.18, 0.24]" "[200000.0, 22.18, 0.24]" hostile "${text}")
if(hostile STREQUAL text)
  message(FATAL_ERROR "level_00.json no longer has the point this test changes")
endif()
file(WRITE "${level}" "${hostile}")
