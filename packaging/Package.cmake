# The Debian package, made by `cpack -G DEB` in the build folder
# (scripts/package.sh). It holds the components "reader" and "debian" of
# Install.cmake, and nothing else the build installs.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ormenta")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Ormenta developers")
set(CPACK_PACKAGE_CONTACT "Ormenta developers <ormenta@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of the Russian Synodal Bible")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "ormenta")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL reader debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME "ormenta")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "text")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/ormenta/ormenta")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a library, so shlibdeps cannot find it: Qt's own Russian texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Native windows in a Wayland session; without it the reader runs through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ormenta shows the Russian Synodal translation of the Bible (1876), with the
deuterocanonical books, in one window: a contents tree of the books, a
reading pane with the chapters and verses, jumps to a typed reference,
search for words and their forms, parallel passages for each verse,
bookmarks, three maps of the biblical lands and supplementary materials.

The program and its texts are in Russian.")
include(CPack)
