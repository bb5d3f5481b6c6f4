expect_kind(Quadrel.ini -L)
expect_kind(dotfiles/Quadrel.ini -f)
expect_no_temporary_files()
