# Read by CTest before it runs a test: every test of the run, and every program or
# browser it starts, finds its settings, state and home in a fresh folder of the run's own
# (tools/own-home.sh), removed once CTest is done. The player's settings, mute and tally
# are never read, so they cannot change a result, and never written.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/own-home.sh --for-caller
                OUTPUT_VARIABLE settings RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "tools/own-home.sh could not make the tests' home")
endif()
string(REPLACE "\n" ";" settings "${settings}")
foreach(setting IN LISTS settings)
  if(setting MATCHES "^([A-Z_]+)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()
