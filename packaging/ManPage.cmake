# Writes the manual page from the program's own --help text, so the two never
# disagree: cmake -DEXE=trailfire -DVERSION=x.y.z -DOUT=trailfire.6 -P ManPage.cmake
execute_process(COMMAND ${EXE} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --help failed with ${status}")
endif()

# roff reads a plain '-' as a hyphen and a leading '.' or '\' as markup.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Semicolons would split the list of lines; they come back in roff_escape.
string(REPLACE ";" "@SEMICOLON@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(synopsis "")
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (-[^ ]+( [A-Z][A-Za-z|]*)?) +(.+)$")
    roff_escape("${CMAKE_MATCH_1}" name)
    roff_escape("${CMAKE_MATCH_3}" what)
    string(APPEND options ".TP\n.B ${name}\n${what}\n")
  elseif(line MATCHES "^(usage: trailfire)? +(\\[.+)$")
    roff_escape("${CMAKE_MATCH_2}" part)
    string(APPEND synopsis "${part}\n")
  endif()
endforeach()
if(options STREQUAL "" OR synopsis STREQUAL "")
  message(FATAL_ERROR "${EXE} --help: no usage or option lines found")
endif()

file(WRITE ${OUT} ".TH TRAILFIRE 6 \"\" \"Trailfire ${VERSION}\" \"Games\"
.SH NAME
trailfire \\- off\\-road truck racing, vehicular combat and stunts
.SH SYNOPSIS
.B trailfire
${synopsis}.SH DESCRIPTION
Trailfire is a 3D off\\-road truck racing game with combat and stunt levels.
It opens a window and plays with the keyboard (arrows or WASD, space handbrake,
shift or N nitro, R reset, P pause), a gamepad, the mouse or a touchscreen.
.SH OPTIONS
${options}.SH ENVIRONMENT
.TP
.B TRAILFIRE_DATA_DIR
the content folder to read instead of the installed one
.TP
.B XDG_DATA_HOME
where the progress is kept (default ~/.local/share)
.SH FILES
.TP
.I $XDG_DATA_HOME/trailfire/prefs.sqlite3
stored progress and settings
.TP
.I /usr/share/trailfire
the game's content: levels, vehicles, locations and texts
")
