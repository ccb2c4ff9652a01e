# The include check against planted includes: each case is a tree of one file under src/ beside the
# repository's list of toolkit rooms, and the check must fail on it, or pass where the file sits in a
# room. Run by ctest as
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P toolkit_includes_planted.cmake
set(cases
  "fails|shell/input/pads.cpp|#include \"shell/sdl/sdl_game_controllers.h\""
  "fails|shell/input/pads.cpp|#include <SDL.h>"
  "fails|audio/music.cpp|#include \"audio/sdl/sdl_mixer_audio.h\""
  "fails|render/frame.cpp|  #  include <QImage>"
  "fails|shell/commands/menu_items.cpp|#include \"shell/qt/main_menu.h\""
  "fails|net/session.h|#include <enet/enet.h>"
  "fails|editor/document.h|#include \"editor/qt/editor_window.h\""
  "passes|shell/sdl/pads.cpp|#include <SDL.h>"
  "passes|editor/qt/editor_window.cpp|#include <QWidget>"
  "passes|shell/input/pads.cpp|#include \"shell/input/pads.h\""
)
set(wrong "")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 expected)
  list(GET parts 1 file)
  list(GET parts 2 line)
  file(REMOVE_RECURSE ${WORK_DIR})
  configure_file(${SOURCE_DIR}/src/toolkit_rooms.cmake ${WORK_DIR}/src/toolkit_rooms.cmake COPYONLY)
  file(WRITE ${WORK_DIR}/src/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/toolkit_includes.cmake
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if((expected STREQUAL "fails") AND NOT failed)
    list(APPEND wrong "src/${file} with ${line} passes")
  elseif((expected STREQUAL "passes") AND failed)
    list(APPEND wrong "src/${file} with ${line} fails")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "the include check is wrong about:\n  ${text}")
endif()
