# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack between installing into its staging folder and packing it: does
# what Debian asks of a package and `cmake --install` does not, so that
# lintian accepts it: the program stripped as dh_strip does, the copyright
# file and the changelog in /usr/share/doc/quadrel, the changelog and the man
# page compressed (gzip -n: no time stamp).
if(NOT CPACK_QUADREL_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
    message(FATAL_ERROR "The build is configured for ${CPACK_QUADREL_CONFIGURED_PREFIX}, the "
                        "package installs to ${CPACK_PACKAGING_INSTALL_PREFIX}: configure with "
                        "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX} (make package does).")
endif()
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
execute_process(COMMAND ${CPACK_QUADREL_STRIP} --remove-section=.comment --remove-section=.note
                        ${usr}/${CPACK_QUADREL_PROGRAM} COMMAND_ERROR_IS_FATAL ANY)

set(doc ${usr}/share/doc/quadrel)
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_QUADREL_COPYRIGHT} ${doc}/copyright)
file(COPY_FILE ${CPACK_QUADREL_CHANGELOG} ${doc}/changelog)
execute_process(COMMAND gzip -9nf ${doc}/changelog ${usr}/${CPACK_QUADREL_MANDIR}/man1/quadrel.1
                COMMAND_ERROR_IS_FATAL ANY)
# The modes Debian expects, whatever the umask of the one who builds.
file(CHMOD_RECURSE ${usr}/share/doc FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
