# Encodes the report template and writes the report into folders with Cyrillic names,
# as a Windows user's folders often are, and checks what arrived there.
#   cmake -DTEXT_RESOURCE=<tool> -DREPORT=<tool> -DTEMPLATE=<report_template.html>
#         -DWORK=<scratch folder> [-DEMULATOR=<wine>] -P report_tool_test.cmake
set(template_folder "${WORK}/Шаблон отчета")
set(report_folder "Отчеты за март")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${template_folder}" "${WORK}/${report_folder}")

# Source and target named in Cyrillic; the source's name must survive too.
file(COPY_FILE "${TEMPLATE}" "${template_folder}/Шаблон.html")
execute_process(COMMAND ${EMULATOR} ${TEXT_RESOURCE} "${template_folder}/Шаблон.html" "${template_folder}/STR1"
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT code EQUAL 0 OR NOT EXISTS "${template_folder}/STR1")
    message(FATAL_ERROR "encoding under a Cyrillic path failed (exit ${code}): ${output}${error}")
endif()

# The folder relative to the working folder, as a user types it.
execute_process(COMMAND ${EMULATOR} ${REPORT} "${template_folder}/STR1" "${report_folder}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "gasline-report exit ${code}: ${output}${error}")
endif()
# The separator is the system's own; the names are the same everywhere.
if(NOT output MATCHES "^written: ${report_folder}[/\\]Отчет\\.doc\n$")
    message(FATAL_ERROR "unexpected output '${output}'")
endif()
set(report "${WORK}/${report_folder}/Отчет.doc")
if(NOT EXISTS "${report}")
    message(FATAL_ERROR "no report at ${report}")
endif()
file(GLOB stray RELATIVE "${WORK}/${report_folder}" "${WORK}/${report_folder}/*")
if(NOT stray STREQUAL "Отчет.doc")
    message(FATAL_ERROR "the report folder holds '${stray}', expected only Отчет.doc")
endif()
# The material's name "Сталь" in Windows-1251 and the CR LF line ends of the template.
file(READ "${report}" bytes HEX)
foreach(expected "d1f2e0ebfc" "0d0a")
    string(FIND "${bytes}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the report lacks the bytes ${expected}")
    endif()
endforeach()
