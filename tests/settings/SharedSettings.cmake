# cmake -DWRITER=<tool> [-DWRITER_RUNNER=<runner>] -DCHECKER=<tool> [-DCHECKER_RUNNER=<runner>]
#       -DDIR=<folder> [-DCONFIG_HOME=ON] -P SharedSettings.cmake
# Runs shared_settings_tool's two halves in two processes, which may be two builds: WRITER
# stores settings, CHECKER must find them in a new instance. A runner is what starts the
# tool (wine, or the wrapper for 32-bit Windows programs); none for a Linux build. CONFIG_HOME gives
# the Linux file store an empty folder of its own; under wine the test's prefix is the
# sandbox. What the programs print is passed on, so that a wrapper's "not run" line reaches
# CTest.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
if(CONFIG_HOME)
  set(ENV{XDG_CONFIG_HOME} ${DIR}/config)
endif()

foreach(step "WRITER;write" "CHECKER;check")
  list(GET step 0 command_variable)
  list(GET step 1 verb)
  execute_process(COMMAND ${${command_variable}_RUNNER} ${${command_variable}} ${verb} expected.txt
                  WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message("${output}${errors}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${${command_variable}} ${verb}' failed: ${status}")
  endif()
endforeach()
