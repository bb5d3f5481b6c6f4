# SPDX-License-Identifier: GPL-3.0-or-later
# Two presses counted; the convention of the second run written back.
file(STRINGS ${WORKDIR}/Quadrel.ini counter REGEX "^Counter=")
if(NOT counter STREQUAL "Counter=2")
    message(FATAL_ERROR "the counter is ${counter}, expected Counter=2")
endif()
file(STRINGS ${WORKDIR}/Quadrel.ini convention REGEX "^KKugelZ_RadioGroup.ItemIndex=")
if(NOT convention STREQUAL "KKugelZ_RadioGroup.ItemIndex=0")
    message(FATAL_ERROR "the convention is written as ${convention}")
endif()
