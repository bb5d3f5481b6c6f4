# SPDX-License-Identifier: GPL-3.0-or-later
expect_bytes(full.ini "[Main]\r\nFirstStart=0\r\nCounter=41\r\n[Mine]\r\nkeep=1\r\n")
expect_no_temporary_files()
