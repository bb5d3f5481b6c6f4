expect_bytes(ro.ini "[Main]\r\nFirstStart=0\r\nCounter=41\r\n")
expect_no_temporary_files()
