# SPDX-License-Identifier: GPL-3.0-or-later
# A read-only file, a FIFO, a folder, a link to a device, an old file and a
# dangling link.
file(WRITE ${WORKDIR}/ro.txt "old\r\n")
file(CHMOD ${WORKDIR}/ro.txt PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
execute_process(COMMAND mkfifo ${WORKDIR}/fifo COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORKDIR}/folder)
file(CREATE_LINK /dev/null ${WORKDIR}/null SYMBOLIC)
file(WRITE ${WORKDIR}/old.txt "old\r\n")
file(MAKE_DIRECTORY ${WORKDIR}/real)
file(CREATE_LINK real/mem.txt ${WORKDIR}/link.txt SYMBOLIC)
