# SPDX-License-Identifier: GPL-3.0-or-later
expect_png(sphere.png 640 300 640)
expect_png(mirror.png 640 300 640)
