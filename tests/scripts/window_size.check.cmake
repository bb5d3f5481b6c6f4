# SPDX-License-Identifier: GPL-3.0-or-later
# The size is written under the program's own keys.
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
foreach(want "[Window]" "WindowWidth=700" "WindowHeight=520")
    list(FIND lines "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Quadrel.ini lacks ${want}:\n${lines}")
    endif()
endforeach()
