# SPDX-License-Identifier: GPL-3.0-or-later
# Every refused file as it was, the link written through, nothing left over.
expect_bytes(ro.txt "old\r\n")
expect_bytes(old.txt "old\r\n")
expect_bytes(real/mem.txt "1;2;3\r\n")
expect_kind(fifo -p)
expect_kind(null -c)
expect_kind(link.txt -L)
expect_no_temporary_files()
file(GLOB inside ${WORKDIR}/folder/*)
if(inside)
    message(FATAL_ERROR "folder holds ${inside}")
endif()
