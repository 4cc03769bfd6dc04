# Installation. The program's folder holds the program and the files it reads
# beside itself: the alert sound, the manual and the initial password file. A
# portable folder is that folder anywhere, and also holds the data
# (tools/brivanta.sh portable). The Debian package puts it at
# ${BRIVANTA_APP_DIR}, which no user can write, starts it as /usr/bin/brivanta
# and adds the menu entry, the icons and the AppStream description; the data
# lives elsewhere (see Installation.h), so no upgrade or removal touches it.
# No library search path is recorded in the program: libraries come only from
# the system's folders.
set(BRIVANTA_SHARE_DIR "usr/share")
set(BRIVANTA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

install(TARGETS brivanta RUNTIME DESTINATION ${BRIVANTA_APP_DIR} COMPONENT program)

# The initial password file is made apart from the build folder's own, which
# may hold a changed password. A data folder without one gets a copy of it.
add_custom_command(OUTPUT ${BRIVANTA_PACKAGE_DIR}/unins000.dll
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRIVANTA_PACKAGE_DIR}
    COMMAND brivanta_initial_password ${BRIVANTA_PACKAGE_DIR}
    DEPENDS brivanta_initial_password)
# The PNG icons of the usual sizes, drawn from the scalable one.
add_custom_command(OUTPUT ${BRIVANTA_PACKAGE_DIR}/icons/256x256/apps/brivanta.png
    COMMAND brivanta_icons ${CMAKE_SOURCE_DIR}/resources/install/brivanta.svg ${BRIVANTA_PACKAGE_DIR}/icons
    DEPENDS brivanta_icons ${CMAKE_SOURCE_DIR}/resources/install/brivanta.svg)
# The changelog and the manual page, compressed as Debian's documentation is.
configure_file(${CMAKE_SOURCE_DIR}/resources/install/package/changelog.in ${BRIVANTA_PACKAGE_DIR}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/install/package/brivanta.1 ${BRIVANTA_PACKAGE_DIR}/brivanta.1 @ONLY)
foreach(document changelog brivanta.1)
    add_custom_command(OUTPUT ${BRIVANTA_PACKAGE_DIR}/${document}.gz
        COMMAND gzip -9nfk ${BRIVANTA_PACKAGE_DIR}/${document}
        DEPENDS ${BRIVANTA_PACKAGE_DIR}/${document})
endforeach()
add_custom_target(brivanta_install_files ALL
    DEPENDS ${BRIVANTA_PACKAGE_DIR}/unins000.dll ${BRIVANTA_PACKAGE_DIR}/icons/256x256/apps/brivanta.png
            ${BRIVANTA_PACKAGE_DIR}/changelog.gz ${BRIVANTA_PACKAGE_DIR}/brivanta.1.gz)
file(RELATIVE_PATH program_from_bin /usr/bin /${BRIVANTA_APP_DIR}/brivanta)
file(CREATE_LINK ${program_from_bin} ${BRIVANTA_PACKAGE_DIR}/brivanta SYMBOLIC)

install(FILES ${BRIVANTA_PACKAGE_DIR}/unins000.dll
              ${CMAKE_SOURCE_DIR}/resources/install/Avviso.mp3
        DESTINATION ${BRIVANTA_APP_DIR} COMPONENT program)
install(FILES ${BRIVANTA_BIN_DIR}/Guida.pdf DESTINATION ${BRIVANTA_APP_DIR} COMPONENT program OPTIONAL)

install(FILES ${BRIVANTA_PACKAGE_DIR}/brivanta DESTINATION usr/bin COMPONENT system)
install(FILES ${BRIVANTA_PACKAGE_DIR}/brivanta.1.gz DESTINATION ${BRIVANTA_SHARE_DIR}/man/man1 COMPONENT system)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/it.brivanta.Brivanta.desktop
        DESTINATION ${BRIVANTA_SHARE_DIR}/applications COMPONENT system)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/it.brivanta.Brivanta.metainfo.xml
        DESTINATION ${BRIVANTA_SHARE_DIR}/metainfo COMPONENT system)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/brivanta.svg
        DESTINATION ${BRIVANTA_SHARE_DIR}/icons/hicolor/scalable/apps COMPONENT system)
install(DIRECTORY ${BRIVANTA_PACKAGE_DIR}/icons/ DESTINATION ${BRIVANTA_SHARE_DIR}/icons/hicolor COMPONENT system)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/package/copyright ${BRIVANTA_PACKAGE_DIR}/changelog.gz
        DESTINATION ${BRIVANTA_SHARE_DIR}/doc/brivanta COMPONENT system)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brivanta)
set(CPACK_PACKAGE_VENDOR "Brivanta")
set(CPACK_PACKAGE_CONTACT "Brivanta <info@brivanta.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "client archive and appointment agenda for beauty salons")
set(CPACK_PACKAGE_DESCRIPTION "Brivanta keeps a beauty salon's clients, their treatments and the
appointment agenda, with WhatsApp reminders, printed lists and
spreadsheet exports. Its texts are in Italian.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.brivanta.it/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; these are what the program needs
# without linking to it: the opener of documents and addresses, Qt's Italian
# texts, the MP3 decoder of the alert sound, and the fonts of the screens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "xdg-utils, qt6-translations-l10n, gstreamer1.0-plugins-good, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/resources/install/package/preinst
                                       ${CMAKE_SOURCE_DIR}/resources/install/package/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENTS_ALL program system)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
