# SPDX-License-Identifier: GPL-3.0-or-later
# What runs killed while they wrote left behind: temporary files of the
# settings and of the history of a process that is gone (no process has a
# number that high), and one of a process that runs (the first one).
file(WRITE ${WORKDIR}/.Quadrel.ini.2147483646.0.tmp "partial")
file(WRITE ${WORKDIR}/data/quadrel/.history.2147483646.0.tmp "partial")
file(WRITE ${WORKDIR}/data/quadrel/.history.1.0.tmp "partial")
