# Ships the mood pictures and sound cues with the program. The window looks for them in
# its own folder, then in the installed data folder (DORVALIN_DATA_FROM_PROGRAM from its
# own folder), then in the working folder; so a build copies them beside the built window
# (the build folder runs the game as it is), and an install puts them in the data folder.

file(GLOB dorvalin_media_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/bmp/*.bmp ${PROJECT_SOURCE_DIR}/wav/*.wav)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/bmp ${PROJECT_SOURCE_DIR}/wav
        DESTINATION ${DORVALIN_INSTALL_DATADIR}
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
endif()
