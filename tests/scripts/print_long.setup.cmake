# SPDX-License-Identifier: GPL-3.0-or-later
file(WRITE ${WORKDIR}/old.pdf "%PDF-old\n")
