# SPDX-License-Identifier: GPL-3.0-or-later
expect_bytes(data/quadrel/history
             "Quadrel history 1\ngeometry 0\nmatrix 0\nvectors 1\n+8000000000000000p-62 +0p0 +0p0\n2;0;0\nend\n")
expect_no_temporary_files()
