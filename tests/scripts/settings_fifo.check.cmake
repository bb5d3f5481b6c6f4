# SPDX-License-Identifier: GPL-3.0-or-later
expect_kind(fifo.ini -p)
expect_no_temporary_files()
