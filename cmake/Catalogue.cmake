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
file(GLOB_RECURSE DORVALIN_MARKED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/core/*.h ${PROJECT_SOURCE_DIR}/core/*.cpp
     ${PROJECT_SOURCE_DIR}/story/*.h ${PROJECT_SOURCE_DIR}/story/*.cpp
     ${PROJECT_SOURCE_DIR}/session/*.h ${PROJECT_SOURCE_DIR}/session/*.cpp
     ${PROJECT_SOURCE_DIR}/text/*.h ${PROJECT_SOURCE_DIR}/text/*.cpp
     ${PROJECT_SOURCE_DIR}/solver/*.h ${PROJECT_SOURCE_DIR}/solver/*.cpp
     ${PROJECT_SOURCE_DIR}/odds/*.h ${PROJECT_SOURCE_DIR}/odds/*.cpp
     ${PROJECT_SOURCE_DIR}/ui/window/*.h ${PROJECT_SOURCE_DIR}/ui/window/*.cpp)
set(DORVALIN_XGETTEXT_OPTIONS --from-code=UTF-8 --language=C++ --keyword=N_ --keyword=translated
    --package-name=dorvalin --sort-by-file)
add_custom_target(catalogue-template
  COMMAND ${XGETTEXT_EXECUTABLE} ${DORVALIN_XGETTEXT_OPTIONS}
          -o ${PROJECT_BINARY_DIR}/po/dorvalin-marked.pot ${DORVALIN_MARKED_SOURCES}
  COMMENT "Extracting the marked texts to po/dorvalin-marked.pot in the build tree"
  VERBATIM)
