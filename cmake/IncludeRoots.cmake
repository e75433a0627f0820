# Each library gets an include root of its own in the build tree, holding nothing but a
# link to its own source folder: build/include-roots/dorvalin_story/story -> story/. So
# `#include "story/story.h"` resolves only in targets that link dorvalin_story, and the
# direction of the layers (core <- story <- front ends; the window -> sound, media) is
# enforced by the compiler instead of by habit. The source tree itself is never an
# include root.
#
#   dorvalin_include_root(TARGET FOLDER [AS NAME])
#
# FOLDER is relative to the source tree (e.g. ui/audio) and is included by that path,
# or by NAME when given (tests/support AS support: #include "support/null_screen.h").
function(dorvalin_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "AS" "")
  set(name ${folder})
  if(arg_AS)
    set(name ${arg_AS})
  endif()
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
