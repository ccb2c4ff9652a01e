# Fails when a file under src/ outside the toolkit rooms (src/toolkit_rooms.cmake) includes a toolkit's
# header (Qt, SDL, ENet) or a header of one of the rooms. Run by ctest as
#   cmake -DSOURCE_DIR=<repository> -P toolkit_includes.cmake
include(${SOURCE_DIR}/src/toolkit_rooms.cmake)
list(JOIN EK_TOOLKIT_ROOMS "|" rooms)
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(offenders "")
file(GLOB_RECURSE files ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(file ${files})
  file(RELATIVE_PATH where ${SOURCE_DIR}/src ${file})
  if(where MATCHES "^(${rooms})/")
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "${include_line}(Q[A-Za-z]|qt|SDL|enet/)")
  # A room's own header may need no toolkit header itself, yet whoever includes it needs the library.
  file(STRINGS ${file} room_includes REGEX "${include_line}(${rooms})/")
  foreach(line ${includes} ${room_includes})
    list(APPEND offenders "src/${where}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "toolkit headers outside the toolkit rooms (${rooms}):\n  ${text}")
endif()
