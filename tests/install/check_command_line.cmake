# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# quadrel's own options, run without any display: each case gives the
# arguments, the exit code, the stream that answers and its first line; the
# other stream stays empty.
set(usage "Usage: quadrel [OPTION]...")
set(version "Quadrel ${VERSION}")
set(cases
    "--help|0|out|${usage}"
    "-h|0|out|${usage}"
    "--version|0|out|${version}"
    "-platform offscreen -style=fusion --version|0|out|${version}"
    "--reverse --style fusion -stylesheet a.qss --help|0|out|${usage}"
    "--version --bogus|0|out|${version}"
    "--bogus --version|2|err|quadrel: unknown option '--bogus'"
    "-x|2|err|quadrel: unknown option '-x'"
    "--help=all|2|err|quadrel: unknown option '--help=all'"
    "-platform=offscreen|2|err|quadrel: unknown option '-platform=offscreen'"
    "notes.txt|2|err|quadrel: unexpected argument 'notes.txt'"
)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(headless env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=${WORK})

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 argtext)
    list(GET fields 1 code)
    list(GET fields 2 stream)
    list(GET fields 3 first)
    separate_arguments(args UNIX_COMMAND "${argtext}")
    execute_process(COMMAND ${headless} ${QUADREL} ${args} TIMEOUT 20
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(stream STREQUAL "out")
        set(answer "${out}")
        set(other "${err}")
    else()
        set(answer "${err}")
        set(other "${out}")
    endif()
    string(REGEX REPLACE "\n.*" "" line "${answer}")
    if(NOT rc STREQUAL code OR NOT line STREQUAL first OR NOT other STREQUAL "")
        message(SEND_ERROR "quadrel ${argtext}: exit ${rc} (expected ${code})\n"
                           "std${stream}: '${line}' (expected '${first}')\nother: '${other}'")
    endif()
endforeach()

# The help names the settings file.
execute_process(COMMAND ${headless} ${QUADREL} --help OUTPUT_VARIABLE out)
if(NOT out MATCHES "\nSettings file: ${WORK}/Quadrel.ini\n$")
    message(SEND_ERROR "quadrel --help does not name ${WORK}/Quadrel.ini:\n${out}")
endif()

# Qt's own options reach Qt: with -platform offscreen the program runs without
# a display until it is stopped (it would fail at once if Qt never saw it).
execute_process(COMMAND ${headless} ${QUADREL} -platform offscreen TIMEOUT 3
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc MATCHES "timeout")
    message(SEND_ERROR "quadrel -platform offscreen did not keep running: ${rc}")
endif()
