expect_kind(fifo.ini -p)
expect_no_temporary_files()
