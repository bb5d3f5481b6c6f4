# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file whose last folder is WORKDIR/start, and a folder to save in.
file(MAKE_DIRECTORY ${WORKDIR}/start ${WORKDIR}/sub)
file(WRITE ${WORKDIR}/Quadrel.ini "[Main]\r\nFirstStart=0\r\n[Files]\r\nLastFolder=${WORKDIR}/start\r\n")
