# SPDX-License-Identifier: GPL-3.0-or-later
file(WRITE ${WORKDIR}/ro.ini "[Main]\r\nFirstStart=0\r\nCounter=41\r\n")
file(CHMOD ${WORKDIR}/ro.ini PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
