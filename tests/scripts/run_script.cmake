# Runs one driver script and compares its output with the expected lines.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${DRIVER} ${SCRIPT}
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver exited with ${rc}\n${err}\n--- output ---\n${out}")
endif()
if(NOT out STREQUAL expected)
    file(WRITE ${WORKDIR}/actual.txt "${out}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORKDIR}/actual.txt OUTPUT_VARIABLE d)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${d}")
endif()
