# Reads every `#include "..."` line under SOURCE_DIR (src/) and fails naming each arrow that
# goes against the layer rules of src/LAYERS.md. Run as
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# The layer of a folder directly under src/ (or of an include's first folder); the game's
# parts are one layer.
set(GAME_PARTS core match innings cards setup result extras game)
# Within the game the parts include one way too: what each may include besides its own
# headers, from the vocabulary every part shares (core) up to the scenes (match).
set(PART_MAY_core "")
set(PART_MAY_setup core)
set(PART_MAY_result core setup)
set(PART_MAY_cards core setup result)
set(PART_MAY_innings core setup result cards)
set(PART_MAY_extras core)
set(PART_MAY_match core setup result cards innings extras)
function(layer_of folder out)
  if(folder IN_LIST GAME_PARTS)
    set(${out} game PARENT_SCOPE)
  else()
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

# What each layer may include, besides its own headers. `widgets` is all a front end may see
# of the platform: its read-only scene and widget types, and its plain helpers for words,
# numbers, printed lines, files and long runs on threads.
set(MAY_platform "")
set(MAY_game platform)
set(MAY_session platform game)
# The seasons draw their fixtures with the platform's dice.
set(MAY_season session platform)
set(MAY_headless session season widgets)
set(MAY_terminal session season widgets)
set(MAY_web session season widgets)
# The program starts the front ends, so it alone names them.
set(MAY_app headless terminal web session season widgets)
set(WIDGET_HEADERS platform/Platform.h platform/GameObject.h platform/Widgets.h
  platform/Color.h platform/ShownWord.h platform/Decimal.h platform/DecimalDouble.h
  platform/WholeFile.h platform/Proportion.h platform/Format.h platform/Ordinal.h
  platform/ProgressLine.h platform/ThreadShares.h)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(found "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder ${source})
  layer_of(${folder} from)
  if(NOT DEFINED MAY_${from})
    list(APPEND found "${source}: in no layer")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  # A game file's part: the folder under game/.
  string(REGEX REPLACE "^game/([^/]+)/.*" "\\1" part "${source}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" to_folder "${header}")
    if(header STREQUAL to_folder)
      list(APPEND found "${source}: \"${header}\" names no layer")
      continue()
    endif()
    layer_of(${to_folder} to)
    # The session's headers are what the layers above see: they name no game header, or the
    # game would be on every front end's include path.
    if(from STREQUAL "session" AND to STREQUAL "game" AND source MATCHES "\\.h$")
      list(APPEND found "${source}: session header -> game (\"${header}\")")
      continue()
    endif()
    if(from STREQUAL "game" AND to STREQUAL "game")
      if(DEFINED PART_MAY_${part} AND NOT to_folder STREQUAL part AND
         NOT to_folder IN_LIST PART_MAY_${part})
        list(APPEND found "${source}: ${part} -> ${to_folder} (\"${header}\")")
      endif()
      continue()
    endif()
    set(allowed ${MAY_${from}})
    if(to STREQUAL from OR to IN_LIST allowed)
      continue()
    endif()
    if("widgets" IN_LIST allowed AND header IN_LIST WIDGET_HEADERS)
      continue()
    endif()
    list(APPEND found "${source}: ${from} -> ${to} (\"${header}\")")
  endforeach()
endforeach()

if(found)
  list(LENGTH found count)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "${count} includes go against the layers (see src/LAYERS.md):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files under src/ follow the layers")
