# SPDX-License-Identifier: GPL-3.0-or-later
expect_pdf(whole.pdf)
expect_pdf_title(whole.pdf "Punkt, Gerade,Ebene")
expect_pdf_pages(whole.pdf 4)
expect_absent(cancelled.pdf)
expect_bytes(old.pdf "%PDF-old\n")
expect_no_temporary_files()
