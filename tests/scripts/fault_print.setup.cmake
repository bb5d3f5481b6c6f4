# SPDX-License-Identifier: GPL-3.0-or-later
# A read-only PDF, a FIFO, a folder, an old PDF and a dangling link.
file(WRITE ${WORKDIR}/ro.pdf "%PDF-old\n")
file(CHMOD ${WORKDIR}/ro.pdf PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
execute_process(COMMAND mkfifo ${WORKDIR}/fifo.pdf COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORKDIR}/folder.pdf)
file(WRITE ${WORKDIR}/old.pdf "%PDF-old\n")
file(MAKE_DIRECTORY ${WORKDIR}/real)
file(CREATE_LINK real/mem.pdf ${WORKDIR}/link.pdf SYMBOLIC)
