# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the floor order of the library folders (docs/architecture.md):
#   cmake -DSOURCE_DIR=<project> -P check_layers.cmake
# - every folder of src/ is a floor of FLOORS, and a file includes headers of
#   its own floor and the floors below only (tests/<floor>/ likewise); a
#   floor with a list ONLY_<floor> includes only the floors named there;
# - the graph "folder A includes a header of folder B" has no cycle;
# - Qt headers are included only in src/gui, src/app, tests/gui, tools/ and bench/.
# Fails with one line per finding.

# Bottom to top.
set(FLOORS core exact text geometry pages shell gui app)
set(QT_FLOORS gui app)
# Floors that may include only some of the floors below them. Geometry holds
# no texts: it does not include the text floor (it decides with exact).
set(ONLY_geometry core exact)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "check_layers.cmake needs -DSOURCE_DIR=<project folder>")
endif()

set(findings "")
macro(finding text)
    list(APPEND findings "${text}")
endmacro()

function(floor_rank name out)
    list(FIND FLOORS "${name}" rank)
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Every folder of src/ must have its place in the order.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${SOURCE_DIR}/src/${entry}")
        floor_rank("${entry}" rank)
        if(rank LESS 0)
            finding("src/${entry} is no floor: add it to FLOORS in tests/check_layers.cmake and to docs/architecture.md")
        endif()
    endif()
endforeach()

# The quoted includes "folder/file" and the angle includes of one file.
function(read_includes path quoted_out angle_out)
    file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
    set(quoted "")
    set(angle "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
            list(APPEND quoted "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
            list(APPEND angle "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${quoted_out} "${quoted}" PARENT_SCOPE)
    set(${angle_out} "${angle}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(SORT sources)

set(edges "") # "from>to" for the folders of src/
foreach(source IN LISTS sources)
    if(NOT source MATCHES "^(src|tests)/([^/]+)/")
        continue()
    endif()
    set(tree "${CMAKE_MATCH_1}")
    set(folder "${CMAKE_MATCH_2}")
    floor_rank("${folder}" own)
    read_includes("${SOURCE_DIR}/${source}" quoted angle)

    foreach(header IN LISTS quoted)
        if(NOT header MATCHES "^([^/]+)/")
            continue()
        endif()
        set(target "${CMAKE_MATCH_1}")
        if(tree STREQUAL "src" AND NOT target STREQUAL folder
           AND IS_DIRECTORY "${SOURCE_DIR}/src/${target}")
            list(APPEND edges "${folder}>${target}")
        endif()
        floor_rank("${target}" rank)
        if(rank GREATER own AND own GREATER_EQUAL 0)
            finding("${source} includes ${header}: ${folder} may include only floors below it")
        elseif(DEFINED ONLY_${folder} AND rank GREATER_EQUAL 0 AND NOT target STREQUAL folder)
            list(FIND ONLY_${folder} "${target}" allowed)
            if(allowed LESS 0)
                string(REPLACE ";" ", " only "${ONLY_${folder}}")
                finding("${source} includes ${header}: ${folder} may include only ${only} and itself")
            endif()
        endif()
    endforeach()

    list(FIND QT_FLOORS "${folder}" qt_allowed)
    if(qt_allowed LESS 0)
        foreach(header IN LISTS angle)
            if(header MATCHES "^Q[A-Za-z0-9_]*$" OR header MATCHES "^Qt[A-Za-z0-9_]*/"
               OR header MATCHES "^q[a-z0-9_]*\\.h$")
                finding("${source} includes <${header}>: Qt belongs in src/gui, src/app, tests/gui, tools/ and bench/ only")
            endif()
        endforeach()
    endif()
endforeach()
list(REMOVE_DUPLICATES edges)

# A cycle: repeatedly take away the folders that include no folder left, and
# those that no folder left includes; what remains lies on a cycle.
set(left "")
foreach(edge IN LISTS edges)
    string(REPLACE ">" ";" pair "${edge}")
    list(APPEND left ${pair})
endforeach()
list(REMOVE_DUPLICATES left)
set(changed TRUE)
while(changed)
    set(changed FALSE)
    foreach(folder IN LISTS left)
        set(includes FALSE)
        set(included FALSE)
        foreach(edge IN LISTS edges)
            string(REPLACE ">" ";" pair "${edge}")
            list(GET pair 0 from)
            list(GET pair 1 to)
            list(FIND left "${from}" from_left)
            list(FIND left "${to}" to_left)
            if(from_left GREATER_EQUAL 0 AND to_left GREATER_EQUAL 0)
                if(from STREQUAL folder)
                    set(includes TRUE)
                endif()
                if(to STREQUAL folder)
                    set(included TRUE)
                endif()
            endif()
        endforeach()
        if(NOT includes OR NOT included)
            list(REMOVE_ITEM left "${folder}")
            set(changed TRUE)
        endif()
    endforeach()
endwhile()
if(left)
    string(REPLACE ";" ", " cycle "${left}")
    finding("include cycle among the folders ${cycle}")
endif()

if(findings)
    foreach(text IN LISTS findings)
        message("layers: ${text}")
    endforeach()
    list(LENGTH findings count)
    message(FATAL_ERROR "layers: ${count} finding(s)")
endif()
string(REPLACE ";" " " order "${FLOORS}")
message(STATUS "layers: floors in order (${order}), no cycle, Qt only in the GUI")
