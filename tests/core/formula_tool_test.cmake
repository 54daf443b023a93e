# Runs gasline-formula once and checks its exit code and output.
#   cmake -DTOOL=<path> -DCHECK=<result|syntax_error|calculation_error|usage> [-DEMULATOR=<wine>]
#         -P formula_tool_test.cmake
# The output must be the same bytes on every system: lines end with LF also on Windows.
if(CHECK STREQUAL "result")
    # Arguments arrive as text and are read as numbers; the result is written by rule A.
    set(arguments "%1 * %2 / 3" "0,5" "2")
    set(expected_code 0)
    set(expected_output "^3.33333333333333\n$")
elseif(CHECK STREQUAL "syntax_error")
    # Positions count single-byte characters: the Cyrillic name takes two of them.
    set(arguments "пи + 1")
    set(expected_code 1)
    set(expected_output "^syntax error at position 2\n$")
elseif(CHECK STREQUAL "calculation_error")
    set(arguments "ln(%1 - 3)" "3")
    set(expected_code 1)
    set(expected_output "^calculation error at position 10\n$")
elseif(CHECK STREQUAL "usage")
    set(arguments)
    set(expected_code 2)
    set(expected_error "^usage: gasline-formula FORMULA \\[ARG...\\]\n$")
else()
    message(FATAL_ERROR "unknown check ${CHECK}")
endif()

execute_process(COMMAND ${EMULATOR} ${TOOL} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "exit code ${code}, expected ${expected_code}; output: ${output}${error}")
endif()
if(DEFINED expected_output AND NOT output MATCHES "${expected_output}")
    message(FATAL_ERROR "output '${output}' does not match '${expected_output}'")
endif()
if(DEFINED expected_error AND NOT error MATCHES "${expected_error}")
    message(FATAL_ERROR "standard error '${error}' does not match '${expected_error}'")
endif()
