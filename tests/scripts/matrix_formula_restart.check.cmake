# SPDX-License-Identifier: GPL-3.0-or-later
# The value written as before, the typed text in a key of our own beside it.
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
foreach(want "Mdd=1.5707963267949" "Mdd.Text=pi/2")
    list(FIND lines "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Quadrel.ini lacks ${want}:\n${lines}")
    endif()
endforeach()
