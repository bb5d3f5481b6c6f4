# SPDX-License-Identifier: GPL-3.0-or-later
# The operations, the refusal and the conjugate counted; the copy did not.
# The numbers are written as the page holds them.
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
foreach(want "Counter=13" "Cz1.Re=0.5" "Cz1.Im=2.5" "Cz1.r=2.54950975679639" "Cz3.phi=-7")
    list(FIND lines "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Quadrel.ini lacks ${want}:\n${lines}")
    endif()
endforeach()
