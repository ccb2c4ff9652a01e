# Fails when a file of the toolkit-free layers includes a Qt or SDL header: world, sim, render, audio, the
# editor's document and
# the shell's flow are plain C++ (the SDL backends in src/audio/sdl and src/shell/sdl and the Qt shell in
# src/shell/qt, and the editor's window in src/editor/qt, are the exceptions). Run by ctest as
#   cmake -DSOURCE_DIR=<repository> -P toolkit_includes.cmake
set(toolkit_free world sim render audio shell editor replay net)
set(offenders "")
foreach(layer ${toolkit_free})
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(file ${files})
    if(file MATCHES "/src/(audio/sdl|shell/sdl|shell/qt|editor/qt|net/enet)/")
      continue()
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|SDL|enet/)")
    # Nor a header of the toolkit's own rooms: one of the SDL backend's needs no SDL header itself, yet
    # whoever includes it needs the SDL library.
    file(STRINGS ${file} rooms REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](audio/sdl|shell/qt|editor/qt|net/enet)/")
    list(APPEND includes ${rooms})
    foreach(line ${includes})
      file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
      list(APPEND offenders "${where}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "toolkit headers in the toolkit-free layers:\n  ${text}")
endif()
