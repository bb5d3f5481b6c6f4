# SPDX-License-Identifier: GPL-3.0-or-later
expect_absent(.Quadrel.ini.2147483646.0.tmp)
expect_absent(data/quadrel/.history.2147483646.0.tmp)
expect_bytes(data/quadrel/.history.1.0.tmp "partial")
