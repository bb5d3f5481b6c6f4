# SPDX-License-Identifier: GPL-3.0-or-later
file(WRITE ${WORKDIR}/full.ini "[Main]\r\nFirstStart=0\r\nCounter=41\r\n[Mine]\r\nkeep=1\r\n")
