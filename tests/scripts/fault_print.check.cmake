# SPDX-License-Identifier: GPL-3.0-or-later
# Every refused file as it was, the link printed through, nothing left over.
expect_bytes(ro.pdf "%PDF-old\n")
expect_bytes(old.pdf "%PDF-old\n")
expect_pdf(real/mem.pdf)
expect_pdf(new.pdf)
expect_kind(fifo.pdf -p)
expect_kind(folder.pdf -d)
expect_kind(link.pdf -L)
expect_no_temporary_files()
