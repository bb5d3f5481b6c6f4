# SPDX-License-Identifier: GPL-3.0-or-later
# The unit under the program's own key (radians again at the second close);
# the angles in radians, as in the first run.
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
foreach(want "AngleUnit=0" "Cz1.phi=0.785398163397448" "Mdd=0.523598775598299")
    list(FIND lines "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Quadrel.ini lacks ${want}:\n${lines}")
    endif()
endforeach()
