# SPDX-License-Identifier: GPL-3.0-or-later
# The settings were written after the fields failed.
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
list(FIND lines "TabsheetIndex=1" at)
if(at EQUAL -1)
    message(FATAL_ERROR "Quadrel.ini lacks TabsheetIndex=1:\n${lines}")
endif()
