# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (make package does both) writes
# quadrel_<version>_<arch>.deb of what `cmake --install` installs, with the
# documents Debian asks for (debian-docs.cmake).
# The project has no public mail address: the default's domain is one that
# never resolves (RFC 2606), as Debian wants some address there.
set(QUADREL_PACKAGE_MAINTAINER "Quadrel developers <quadrel@quadrel.invalid>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quadrel developers")
set(CPACK_PACKAGE_CONTACT ${QUADREL_PACKAGE_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for 3-D analytic geometry and linear algebra")
set(CPACK_PACKAGE_DESCRIPTION
    "Quadrel is a desktop calculator for pupils, students and engineers. Its
pages compute with vectors (with a memory and its statistics), points,
lines, planes and spheres (a report of how two of them lie to each other),
cartesian, spherical and cylindrical coordinates, 3x3 matrices and complex
numbers. Every numeric field accepts a formula; all arithmetic is 80-bit
extended precision. The user interface speaks German, English, Spanish,
Italian and Portuguese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the packages of the libraries the program links, as dpkg-shlibdeps
# finds them. Recommends: Qt's catalogues, for Qt's own dialogs and buttons in
# the program's language (the program has no catalogues of its own).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Directories 0755 whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# The changelog entry of this release, dated in the form Debian reads.
execute_process(COMMAND date -u -R -d ${QUADREL_RELEASE_DATE}
                OUTPUT_VARIABLE QUADREL_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
# Handed to debian-docs.cmake through CPackConfig.cmake.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-docs.cmake)
set(CPACK_QUADREL_CONFIGURED_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_QUADREL_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
set(CPACK_QUADREL_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/copyright)
set(CPACK_QUADREL_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_QUADREL_PROGRAM ${CMAKE_INSTALL_BINDIR}/quadrel)
set(CPACK_QUADREL_STRIP ${CMAKE_STRIP})
include(CPack)
