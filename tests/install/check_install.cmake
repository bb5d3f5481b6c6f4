# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# Installs the build tree as a package build does (DESTDIR, the configured
# prefix PREFIX) and checks the installed files: exactly the program and its
# desktop files, the names agreeing with the application id, the paths naming
# the prefix, and the validators' verdicts where the validators are installed.
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/root)
set(usr ${root}${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "cmake --install: exit ${rc}\n${err}")
endif()

set(desktop share/applications/${APP_ID}.desktop)
set(icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(man share/man/man1/quadrel.1)
set(guide share/quadrel/help)
set(expected bin/quadrel ${desktop} ${icon} ${metainfo} ${man} ${guide}/quadrel-de.html
             ${guide}/quadrel-en.html ${guide}/quadrel-es.html)
file(GLOB_RECURSE installed RELATIVE ${usr} ${root}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

# A line matching REGEX must be in FILE.
function(expect_line file regex)
    file(STRINGS ${usr}/${file} lines REGEX "${regex}")
    if(NOT lines)
        message(FATAL_ERROR "${file}: no line matches '${regex}'")
    endif()
endfunction()
expect_line(${desktop} "^Icon=${APP_ID}$")
expect_line(${desktop} "^Exec=${PREFIX}/bin/quadrel$")
expect_line(${metainfo} "<id>${APP_ID}</id>")
expect_line(${metainfo} "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
expect_line(${metainfo} "<project_license>GPL-3.0-or-later</project_license>")
expect_line(${metainfo} "<release version=\"${VERSION}\" date=\"${RELEASE_DATE}\"/>")
expect_line(${man} "^\\.TH QUADREL 1 .*\"Quadrel ${VERSION}\"")
expect_line(${man} "^\\.I ${PREFIX}/share/quadrel/help/$")

execute_process(COMMAND ${usr}/bin/quadrel --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Quadrel ${VERSION}\n")
    message(FATAL_ERROR "installed quadrel --version: exit ${rc}, '${out}'")
endif()

# Runs a validator when it is installed; its failure fails the test.
function(validate tool)
    find_program(${tool}_program ${tool})
    set(program ${${tool}_program})
    if(NOT program)
        message(STATUS "${tool} not found: its check is skipped")
        return()
    endif()
    execute_process(COMMAND ${program} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${tool} ${ARGN} failed:\n${out}${err}")
    endif()
    message(STATUS "${tool}: ${out}${err}")
endfunction()
validate(desktop-file-validate ${usr}/${desktop})
# --strict: an info or a warning fails as an error does; pedantic hints do not.
validate(appstreamcli validate --no-net --strict --pedantic ${usr}/${metainfo})

# groff speaks only through warnings: any output on stderr is a fault.
find_program(groff groff)
if(groff)
    execute_process(COMMAND ${groff} -man -ww -z ${usr}/${man} ERROR_VARIABLE err)
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "groff warns about ${man}:\n${err}")
    endif()
else()
    message(STATUS "groff not found: the man page check is skipped")
endif()
