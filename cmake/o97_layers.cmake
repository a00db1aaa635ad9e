# The layers' rule: arrows point down. The subsystems (and the session core beside them)
# never include the window's folder, mainwin/, which holds the window (mainwin/ui/) and
# the program's composition (mainwin/app/); the window never includes the composition;
# the window-free code at the top of a subsystem never includes a ui/ folder.
#
# Two checks:
# - the include lines, at build time (the target o97_layers, part of every build) and as
#   the ctest test `layers`:  cmake -DROOT=DIR -P cmake/o97_layers.cmake
#   (a file's lines "#include "folder/..."" against the rules; every breach is named, then
#   the check fails);
# - the links, at configure time (o97_check_layer_links): no subsystem's library reaches
#   the window's library or the composition's.

set(O97_SUBSYSTEMS platform data handicap pool scores print help session web season dist)
set(O97_WINDOW_FREE platform data handicap pool scores print help session web)

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT ROOT)
    message(FATAL_ERROR "give -DROOT=the source tree")
  endif()
  get_filename_component(ROOT ${ROOT} ABSOLUTE)
  set(breaches "")
  # Each rule: the folders whose files it checks, the include prefix they may not use.
  function(o97_layer_rule what folders forbidden top_only)
    foreach(dir ${folders})
      if(top_only)
        file(GLOB files LIST_DIRECTORIES false ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
      else()
        file(GLOB_RECURSE files LIST_DIRECTORIES false ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
      endif()
      list(SORT files)
      foreach(f ${files})
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
          string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
          if(inc MATCHES "${forbidden}")
            file(RELATIVE_PATH rel ${ROOT} ${f})
            list(APPEND breaches "${rel} includes ${inc}: ${what}")
          endif()
        endforeach()
      endforeach()
    endforeach()
    set(breaches "${breaches}" PARENT_SCOPE)
  endfunction()
  o97_layer_rule("a subsystem includes the window or the program's composition" "${O97_SUBSYSTEMS}" "^mainwin/" OFF)
  o97_layer_rule("the window includes the program's composition" "mainwin/ui" "^mainwin/app/" OFF)
  o97_layer_rule("window-free code includes widgets" "${O97_WINDOW_FREE}" "^[a-z_]+/ui/" ON)
  if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "The layers are crossed (arrows point down):\n  ${text}")
  endif()
  return()
endif()

# The include check at build time: runs again whenever a file of the checked folders changes.
function(o97_add_layer_check)
  set(globs "")
  foreach(dir ${O97_SUBSYSTEMS} mainwin/ui)
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  endforeach()
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/o97_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/o97_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/o97_layers.cmake
    COMMENT "Checking the layers' include lines"
    VERBATIM)
  add_custom_target(o97_layers ALL DEPENDS ${stamp})
endfunction()

# The link check at configure time: fails when a library of `targets` links, directly or
# through others, one of `forbidden`.
function(o97_check_layer_links)
  cmake_parse_arguments(A "" "" "TARGETS;FORBIDDEN" ${ARGN})
  foreach(t ${A_TARGETS})
    set(todo ${t})
    set(seen "")
    while(todo)
      list(POP_FRONT todo lib)
      if(lib IN_LIST seen OR NOT TARGET ${lib})
        continue()
      endif()
      list(APPEND seen ${lib})
      if(lib IN_LIST A_FORBIDDEN)
        message(FATAL_ERROR "The layers are crossed: ${t} links ${lib} (arrows point down)")
      endif()
      get_target_property(libs ${lib} INTERFACE_LINK_LIBRARIES)
      if(libs)
        list(APPEND todo ${libs})
      endif()
    endwhile()
  endforeach()
endfunction()
