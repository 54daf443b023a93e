# Runs the program with "/ih" and no display at all, as over SSH: it must answer on
# standard output and end with 0 instead of aborting in the toolkit.
#   cmake -DPROGRAM=<gasline> -P slash_ih_without_display_test.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} /ih
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 30)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit status ${code}, expected 0; output: ${output}${error}")
endif()
if(NOT output STREQUAL "Сделано в Quillet.\n")
    message(FATAL_ERROR "standard output: '${output}'; standard error: '${error}'")
endif()
