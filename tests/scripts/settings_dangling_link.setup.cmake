# SPDX-License-Identifier: GPL-3.0-or-later
file(MAKE_DIRECTORY ${WORKDIR}/dotfiles)
file(CREATE_LINK dotfiles/Quadrel.ini ${WORKDIR}/Quadrel.ini SYMBOLIC)
