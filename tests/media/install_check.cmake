# Installs the build twice, into a fresh prefix and into a DESTDIR stage, and checks that
# the window, its media, the desktop entry and the icons land where they belong: the media
# where the window looks for them, DATA_FROM_PROGRAM from its own folder. Also checks
# that the build folder itself holds the media beside the built window.
#
# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DWINDOW_DIR=... -DWORK_DIR=... -DGAMES_DIR=...
#       -DDATA_FROM_PROGRAM=... -DAPP_ID=... -P install_check.cmake

# Every failed check is reported (SEND_ERROR goes on and makes the run fail at the end).
function(expect_file path)
  if(NOT EXISTS ${path})
    message(SEND_ERROR "missing: ${path}")
  endif()
endfunction()

function(install_into prefix destdir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
                          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install into ${destdir}${prefix} failed: ${errors}")
  endif()
endfunction()

# The media folder at `where` must hold exactly the shipped files, byte for byte.
function(expect_same_media where)
  file(GLOB_RECURSE shipped RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/bmp/*.bmp ${SOURCE_DIR}/wav/*.wav)
  file(GLOB_RECURSE present RELATIVE ${where} ${where}/bmp/* ${where}/wav/*)
  list(SORT shipped)
  list(SORT present)
  if(NOT shipped STREQUAL present)
    message(SEND_ERROR "${where} holds [${present}], expected [${shipped}]")
    return()
  endif()
  foreach(file IN LISTS shipped)
    file(SHA256 ${SOURCE_DIR}/${file} expected)
    file(SHA256 ${where}/${file} actual)
    if(NOT expected STREQUAL actual)
      message(SEND_ERROR "${where}/${file} differs from the shipped file")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

set(prefix ${WORK_DIR}/prefix)
install_into(${prefix} "")
expect_file(${prefix}/${GAMES_DIR}/dorvalin)
expect_same_media(${prefix}/${GAMES_DIR}/${DATA_FROM_PROGRAM})
foreach(size 16x16 32x32 64x64)
  expect_file(${prefix}/share/icons/hicolor/${size}/apps/${APP_ID}.png)
endforeach()
expect_file(${prefix}/share/metainfo/${APP_ID}.metainfo.xml)

# The menu starts the installed window by name and shows the icon installed above.
set(entry ${prefix}/share/applications/${APP_ID}.desktop)
expect_file(${entry})
file(STRINGS ${entry} lines ENCODING UTF-8)
foreach(line "Exec=dorvalin" "Icon=${APP_ID}")
  list(FIND lines "${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "desktop entry lacks the line ${line}")
  endif()
endforeach()

# A staged install keeps the prefix layout inside the stage.
set(stage ${WORK_DIR}/stage)
install_into(/usr/local ${stage})
expect_file(${stage}/usr/local/${GAMES_DIR}/dorvalin)
expect_same_media(${stage}/usr/local/${GAMES_DIR}/${DATA_FROM_PROGRAM})

expect_same_media(${WINDOW_DIR})
