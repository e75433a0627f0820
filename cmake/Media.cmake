# Ships the mood pictures and sound cues with the program. The window looks for them in
# its own folder, then in ../share/dorvalin beside it, then in the working folder; so a
# build copies them beside the built window (the build folder runs the game as it is),
# and an install puts them under the data folder. Only relative destinations: a prefix
# given at install time and DESTDIR both work.

file(GLOB dorvalin_media_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/bmp/*.bmp ${PROJECT_SOURCE_DIR}/wav/*.wav)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/bmp ${PROJECT_SOURCE_DIR}/wav
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dorvalin
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")

if(TARGET dorvalin)
  set(stamp ${PROJECT_BINARY_DIR}/media-beside-window.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    # Cleared first, so a cue removed from the set does not linger beside the window.
    COMMAND ${CMAKE_COMMAND} -E rm -rf $<TARGET_FILE_DIR:dorvalin>/bmp $<TARGET_FILE_DIR:dorvalin>/wav
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/bmp $<TARGET_FILE_DIR:dorvalin>/bmp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/wav $<TARGET_FILE_DIR:dorvalin>/wav
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${dorvalin_media_files}
    COMMENT "Copying the mood pictures and sound cues beside the window"
    VERBATIM)
  add_custom_target(dorvalin_media_beside_window ALL DEPENDS ${stamp})
  add_dependencies(dorvalin dorvalin_media_beside_window)

  # The desktop entry and its icon, in the sizes the icon theme looks up.
  install(FILES ${PROJECT_SOURCE_DIR}/ui/dorvalin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size_and_file IN ITEMS "16x16:icon16.png" "32x32:icon32.png" "64x64:icon32@2x.png")
    string(REPLACE ":" ";" size_and_file ${size_and_file})
    list(GET size_and_file 0 size)
    list(GET size_and_file 1 file)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/window/pictures/${file}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME dorvalin.png)
  endforeach()
endif()
