# Install layout. The executable and its material libraries share one private
# folder, since the libraries are loaded only from the executable's own folder;
# bin/ormenta is a launcher that starts the reader in the user's data folder,
# where it keeps Settings.dat and BibleBookmarks.dat and finds Ormenta.hlp.
# Everything here is the component "reader"; the component "debian" (the
# changelog, the lintian overrides) goes only into the package.
include(GNUInstallDirs)

# Relative to the install prefix; the launcher finds both from its own place.
# libexec, not lib: the libraries are no system libraries (no ldconfig).
set(ORMENTA_PRIVATE_DIR "${CMAKE_INSTALL_LIBEXECDIR}/ormenta")
set(ORMENTA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/ormenta")
file(RELATIVE_PATH ORMENTA_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")

configure_file("${CMAKE_CURRENT_LIST_DIR}/ormenta.sh.in" "${CMAKE_BINARY_DIR}/packaging/ormenta" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/ormenta" DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT reader)
install(TARGETS ormenta RUNTIME DESTINATION "${ORMENTA_PRIVATE_DIR}" COMPONENT reader)
if(READER_PLUGINS)
  install(TARGETS Zamrel Ostiva Kuvrin Delmor Ravesk Gorvat
          LIBRARY DESTINATION "${ORMENTA_PRIVATE_DIR}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
          COMPONENT reader)
endif()
install(FILES "${CMAKE_SOURCE_DIR}/resources/help/Ormenta.hlp" DESTINATION "${ORMENTA_DATA_DIR}" COMPONENT reader)

install(FILES "${CMAKE_CURRENT_LIST_DIR}/ormenta.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
        COMPONENT reader)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/io.github.ormenta.Ormenta.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        COMPONENT reader)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/ormenta.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT reader)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/${size}/ormenta.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" COMPONENT reader)
endforeach()

# The manual page and Debian's changelog go compressed.
set(ORMENTA_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/ormenta")
foreach(file ormenta.1 changelog.Debian)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/packaging/${file}.gz"
    COMMAND gzip -n -9 -c "${CMAKE_CURRENT_LIST_DIR}/${file}" > "${CMAKE_BINARY_DIR}/packaging/${file}.gz"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/${file}"
    VERBATIM)
endforeach()
add_custom_target(ormenta_packaging_docs ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/ormenta.1.gz"
                                                     "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz")
install(FILES "${CMAKE_BINARY_DIR}/packaging/ormenta.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT reader)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION "${ORMENTA_DOC_DIR}" COMPONENT reader)
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz" DESTINATION "${ORMENTA_DOC_DIR}"
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME ormenta COMPONENT debian EXCLUDE_FROM_ALL)
