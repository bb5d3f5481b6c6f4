# SPDX-License-Identifier: GPL-3.0-or-later
# The saved report: one line per memo line with CR LF, in UTF-8.
expect_bytes(report.txt "P1: (1 ;0 ;0)\r\nP2: (1 ;0 ;0)\r\nP1 = P2\r\n")
expect_bytes(empty.txt "")
expect_pdf(report.pdf)
expect_absent(nodir)
