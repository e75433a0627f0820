# Read by CPack before it packs. The archive stores file names through the C library's
# locale, and without a UTF-8 one (LANG unset, as on a fresh system) the Cyrillic names
# of the sound cues cannot be stored; so the package is made in one whatever the caller's.
set(ENV{LC_ALL} C.UTF-8)
