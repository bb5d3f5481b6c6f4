# SPDX-License-Identifier: GPL-3.0-or-later
# A history file cut off in its geometry report.
file(WRITE ${WORKDIR}/data/quadrel/history "Quadrel history 1\ngeometry 3\nP1: (1 ;0 ;0)\n")
