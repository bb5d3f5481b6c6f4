# SPDX-License-Identifier: GPL-3.0-or-later
execute_process(COMMAND mkfifo ${WORKDIR}/fifo.ini COMMAND_ERROR_IS_FATAL ANY)
