# SPDX-License-Identifier: GPL-3.0-or-later
# The picture at the canvas's size (the window is 640 wide), with something drawn.
expect_png(view.png 628 300 600)
file(READ ${WORKDIR}/view.svg svg LIMIT 400)
if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "view.svg is no SVG drawing")
endif()
expect_absent(nodir)
