# The English catalogue, compiled (and checked: every format keeps its values) while the
# game is built. It is installed where gettext looks, and in the build tree it stands where
# the programs built there look for it: the same path from their folders (text/, ui/) as
# from the installed programs' folder.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
cmake_path(ABSOLUTE_PATH DORVALIN_LOCALE_FROM_PROGRAM BASE_DIRECTORY ${PROJECT_BINARY_DIR}/text
           NORMALIZE OUTPUT_VARIABLE DORVALIN_BUILD_LOCALEDIR)
set(catalogue ${DORVALIN_BUILD_LOCALEDIR}/en/LC_MESSAGES/dorvalin.mo)
add_custom_command(
  OUTPUT ${catalogue}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DORVALIN_BUILD_LOCALEDIR}/en/LC_MESSAGES
  COMMAND ${MSGFMT_EXECUTABLE} --check -o ${catalogue} ${PROJECT_SOURCE_DIR}/po/en.po
  DEPENDS ${PROJECT_SOURCE_DIR}/po/en.po
  COMMENT "Compiling the English catalogue"
  VERBATIM)
add_custom_target(dorvalin_catalogue ALL DEPENDS ${catalogue})
install(FILES ${catalogue} DESTINATION ${DORVALIN_INSTALL_LOCALEDIR}/en/LC_MESSAGES)

# The template of the texts marked in the code (N_ and translated), for the catalogue's
# translators: `cmake --build build --target catalogue-template`.
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
# Every folder of the game's code, whichever marks texts now or will: a folder left out
# would let a text reach a player untranslated. Only the tests, the benchmarks and build
# trees (a folder with a CMakeCache.txt) are not the game's.
file(GLOB top_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
set(marked_globs)
foreach(folder IN LISTS top_folders)
  cmake_path(GET folder FILENAME name)
  if(IS_DIRECTORY ${folder} AND NOT folder STREQUAL PROJECT_BINARY_DIR
     AND NOT EXISTS ${folder}/CMakeCache.txt
     AND NOT name MATCHES "^(tests|bench|node_modules|\\..*)$")
    list(APPEND marked_globs ${folder}/*.h ${folder}/*.cpp)
  endif()
endforeach()
file(GLOB_RECURSE DORVALIN_MARKED_SOURCES CONFIGURE_DEPENDS ${marked_globs})
set(DORVALIN_XGETTEXT_OPTIONS --from-code=UTF-8 --language=C++ --keyword=N_ --keyword=translated
    --package-name=dorvalin --sort-by-file)
add_custom_target(catalogue-template
  COMMAND ${XGETTEXT_EXECUTABLE} ${DORVALIN_XGETTEXT_OPTIONS}
          -o ${PROJECT_BINARY_DIR}/po/dorvalin-marked.pot ${DORVALIN_MARKED_SOURCES}
  COMMENT "Extracting the marked texts to po/dorvalin-marked.pot in the build tree"
  VERBATIM)
