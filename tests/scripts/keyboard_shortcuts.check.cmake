# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+S and Ctrl+P saved and printed the active page's text only; Ctrl+Q
# wrote the settings.
expect_bytes(memory.txt "1;0;0\r\n")
expect_pdf(memory.pdf)
expect_bytes(report.txt "P1: (0 ;0 ;0)\r\nP2: (0 ;0 ;0)\r\nP1 = P2\r\n")
expect_absent(none.txt)
expect_absent(none.pdf)
file(STRINGS ${WORKDIR}/Quadrel.ini lines)
list(FIND lines "TabsheetIndex=4" at)
if(at EQUAL -1)
    message(FATAL_ERROR "Quadrel.ini lacks TabsheetIndex=4:\n${lines}")
endif()
