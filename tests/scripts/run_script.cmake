# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one driver script and compares its output with the expected lines.
# Beside NAME.script, optional files:
#   NAME.args            more driver arguments (one line, appended to the defaults)
#   NAME.env             environment of the driver, one NAME=VALUE a line
#   NAME.restart.script  a second run on the same settings file (WORKDIR/Quadrel.ini)
#                        and data folder (WORKDIR/data, where the history is kept);
#                        its output follows that of the first run
#   NAME.ini             copied to WORKDIR/Quadrel.ini and used as the settings file
#   NAME.error           the run must fail with exit code 2 and this text on stderr
#   NAME.setup.cmake     included before the first run, with WORKDIR set, to make files
#   NAME.check.cmake     included afterwards, with WORKDIR set, to check written files
# TIMEOUT (seconds) bounds each run of the driver. With EXACT_CHECK set the
# driver runs with --exact-check: the output is not compared, only that the
# run ends as it should, with no disagreement of an exact value shown and its
# decimal result (exit code 4, "exact check:" lines on stderr).
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
string(REGEX REPLACE "\\.script$" "" base ${SCRIPT})

# Number texts depend on the separator, so every run fixes it.
set(args --decimal-separator . --now 2024-03-15T10:30)
if(EXISTS ${base}.args)
    file(READ ${base}.args extra)
    separate_arguments(extra UNIX_COMMAND "${extra}")
    list(APPEND args ${extra})
endif()
# The locale's language preselects the first start's language: every run
# starts from a neutral locale unless NAME.env sets one.
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
set(ENV{LANG} C.UTF-8)
if(EXISTS ${base}.env)
    file(STRINGS ${base}.env assignments)
    foreach(assignment IN LISTS assignments)
        string(REGEX MATCH "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$" matched "${assignment}")
        if(NOT matched)
            message(FATAL_ERROR "${base}.env: not NAME=VALUE: ${assignment}")
        endif()
        set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
    endforeach()
endif()
set(scripts ${SCRIPT})
if(EXISTS ${base}.ini)
    configure_file(${base}.ini ${WORKDIR}/Quadrel.ini COPYONLY)
endif()
if(EXISTS ${base}.setup.cmake)
    include(${base}.setup.cmake)
endif()
if(EXISTS ${base}.ini OR EXISTS ${base}.restart.script)
    list(APPEND args --ini ${WORKDIR}/Quadrel.ini)
endif()
if(EXISTS ${base}.restart.script OR IS_DIRECTORY ${WORKDIR}/data)
    list(APPEND args --data ${WORKDIR}/data)
endif()
if(EXISTS ${base}.restart.script)
    list(APPEND scripts ${base}.restart.script)
endif()
if(EXACT_CHECK)
    list(APPEND args --exact-check)
endif()
if(NOT TIMEOUT)
    set(TIMEOUT 25)
endif()
set(want_rc 0)
if(EXISTS ${base}.error)
    set(want_rc 2)
    file(READ ${base}.error want_err)
    string(STRIP "${want_err}" want_err)
endif()

set(out "")
foreach(script IN LISTS scripts)
    execute_process(COMMAND ${DRIVER} ${args} ${script}
                    WORKING_DIRECTORY ${WORKDIR}
                    TIMEOUT ${TIMEOUT}
                    OUTPUT_VARIABLE run_out ERROR_VARIABLE err RESULT_VARIABLE rc)
    string(APPEND out "${run_out}")
    if(NOT rc EQUAL want_rc)
        message(FATAL_ERROR "driver exited with ${rc} on ${script}\n${err}\n--- output ---\n${out}")
    endif()
    if(EXACT_CHECK)
        string(FIND "${err}" "exact check:" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "exact values disagree on ${script}:\n${err}")
        endif()
    endif()
    if(want_rc EQUAL 2)
        string(FIND "${err}" "${want_err}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "stderr lacks '${want_err}':\n${err}")
        endif()
    endif()
endforeach()

if(EXACT_CHECK)
    # A budget that ran out falls back to the decimals; it never reaches the user.
    string(FIND "${out}" "exact values took too long" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the exact part escaped its calculation:\n${out}")
    endif()
    return()
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
    file(WRITE ${WORKDIR}/actual.txt "${out}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORKDIR}/actual.txt OUTPUT_VARIABLE d)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${d}")
endif()
if(EXISTS ${base}.check.cmake)
    # Checks a NAME.check.cmake can use on the files the run wrote.
    function(expect_bytes file text) # the file holds exactly these bytes
        file(READ ${WORKDIR}/${file} saved HEX)
        string(HEX "${text}" want)
        if(NOT saved STREQUAL want)
            message(FATAL_ERROR "${file} holds ${saved}, expected ${want}")
        endif()
    endfunction()
    function(expect_pdf file)
        file(READ ${WORKDIR}/${file} head LIMIT 4 HEX)
        if(NOT head STREQUAL "25504446") # "%PDF"
            message(FATAL_ERROR "${file} is not a PDF file")
        endif()
    endfunction()
    # file is a PNG image `width` pixels wide, min_height..max_height high,
    # with something drawn on its background (quadrel-pngcheck).
    function(expect_png file width min_height max_height)
        execute_process(COMMAND ${PNGCHECK} ${WORKDIR}/${file} ${width} ${min_height} ${max_height}
                        OUTPUT_VARIABLE problem ERROR_VARIABLE errors RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            string(STRIP "${problem}${errors}" output)
            message(FATAL_ERROR "picture check of ${file} failed (rc ${rc}): ${output}")
        endif()
    endfunction()
    # The PDF's document title (an ASCII text): Qt writes it as UTF-16 with
    # a byte order mark.
    function(expect_pdf_title file title)
        file(READ ${WORKDIR}/${file} pdf HEX)
        string(HEX "/Title (" want)
        string(APPEND want "feff")
        string(LENGTH "${title}" n)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
            string(SUBSTRING "${title}" ${i} 1 c)
            string(HEX "${c}" h)
            string(APPEND want "00${h}")
        endforeach()
        string(HEX ")" close)
        string(APPEND want "${close}")
        string(FIND "${pdf}" "${want}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${file} is not titled '${title}'")
        endif()
    endfunction()
    function(expect_pdf_pages file pages) # the PDF has this many pages
        file(STRINGS ${WORKDIR}/${file} counts REGEX "^/Count [0-9]+$")
        if(NOT counts STREQUAL "/Count ${pages}")
            message(FATAL_ERROR "${file} has '${counts}', expected ${pages} pages")
        endif()
    endfunction()
    function(expect_absent file)
        if(EXISTS ${WORKDIR}/${file})
            message(FATAL_ERROR "${file} was created")
        endif()
    endfunction()
    function(expect_kind file test) # test(1) holds for the file: -f, -d, -p, -c, -L
        execute_process(COMMAND test ${test} ${WORKDIR}/${file} RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${file}: test ${test} fails")
        endif()
    endfunction()
    function(expect_no_temporary_files) # no writer left its temporary file behind
        file(GLOB_RECURSE left LIST_DIRECTORIES false ${WORKDIR}/.*.tmp)
        if(left)
            message(FATAL_ERROR "temporary files left: ${left}")
        endif()
    endfunction()
    include(${base}.check.cmake)
endif()
