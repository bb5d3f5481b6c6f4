# SPDX-License-Identifier: GPL-3.0-or-later
# The saved report: one line per memo line with CR LF.
expect_bytes(report.txt "      /1 0.5 0\\ /1 0 0\\ /2 0.5 0\\\r\nA+B = |0 1   0|+|0 1 0|=|0 2   0|\r\n      \\0 0   1/ \\0 0 1/ \\0 0   2/\r\n")
expect_bytes(empty.txt "")
expect_absent(nodir)
# Printed in the memo's fixed-pitch font (fonts-dejavu-core, scripts/install-deps).
expect_pdf(report.pdf)
file(READ ${WORKDIR}/report.pdf pdf HEX)
string(HEX "/BaseFont /DejaVuSansMono" font)
string(FIND "${pdf}" "${font}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "report.pdf does not use DejaVu Sans Mono")
endif()
