# SPDX-License-Identifier: GPL-3.0-or-later
expect_kind(Quadrel.ini -L)
expect_kind(dotfiles/Quadrel.ini -f)
expect_no_temporary_files()
