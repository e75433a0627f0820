# Where an install puts the programs, their media and catalogues: Debian's places for
# games by default. The programs find their media and catalogues through the relative
# paths from their own folder, worked out here once, so a prefix given at install time,
# DESTDIR and a relocated tree all keep working.

set(DORVALIN_INSTALL_GAMESDIR games CACHE STRING
    "Where the programs are installed, relative to the prefix (or absolute)")
set(DORVALIN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/dorvalin CACHE STRING
    "Where the mood pictures and sound cues are installed, relative to the prefix (or absolute)")

# The compiled catalogues go to the system's locale folder, where gettext looks.
set(DORVALIN_INSTALL_LOCALEDIR ${CMAKE_INSTALL_LOCALEDIR} CACHE STRING
    "Where the compiled catalogues are installed, relative to the prefix (or absolute)")

# Relative folders are taken under the configured prefix, which cancels out of the path
# between them when both are relative, and stands where only one is.
foreach(dir GAMESDIR DATADIR LOCALEDIR)
  if(IS_ABSOLUTE "${DORVALIN_INSTALL_${dir}}")
    set(full_${dir} "${DORVALIN_INSTALL_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${DORVALIN_INSTALL_${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH DORVALIN_DATA_FROM_PROGRAM "${full_GAMESDIR}" "${full_DATADIR}")
file(RELATIVE_PATH DORVALIN_LOCALE_FROM_PROGRAM "${full_GAMESDIR}" "${full_LOCALEDIR}")
unset(full_GAMESDIR)
unset(full_DATADIR)
unset(full_LOCALEDIR)
