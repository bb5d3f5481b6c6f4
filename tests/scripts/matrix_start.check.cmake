# SPDX-License-Identifier: GPL-3.0-or-later
# The calculation and the information request each counted once; C written.
file(READ ${WORKDIR}/Quadrel.ini ini HEX)
foreach(line "\r\nCounter=2\r\n" "[MatrixC]\r\nMC[1,1]=0\r\n" "\r\nm_Status=9\r\n")
    string(HEX "${line}" want)
    string(FIND "${ini}" "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Quadrel.ini lacks ${line}")
    endif()
endforeach()
