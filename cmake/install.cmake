# Installing TALUV on a freedesktop system: `cmake --install`, and a .deb through CPack.
#   bin/taluv                      launcher: the user's working folder, then the program
#   libexec/taluv/taluv            the program
#   share/taluv/                   sample tables, the help document and Im/Taluv.ico
#   share/applications, share/metainfo, share/icons/hicolor   the desktop's entries
include(GNUInstallDirs)

set(TALUV_APP_ID org.example.taluv)
set(TALUV_LIBEXEC_PROGRAM ${CMAKE_INSTALL_LIBEXECDIR}/taluv/taluv)
set(TALUV_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/taluv)
file(RELATIVE_PATH TALUV_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)

install(TARGETS taluv RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/taluv)

configure_file(${PROJECT_SOURCE_DIR}/packaging/taluv.sh.in ${CMAKE_BINARY_DIR}/packaging/taluv
               @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/taluv DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES
    ${PROJECT_SOURCE_DIR}/data/Solids.txt
    ${PROJECT_SOURCE_DIR}/data/Fluids.txt
    ${PROJECT_SOURCE_DIR}/data/Tools.rel
    ${TALUV_GENERATED_PDF}
    DESTINATION ${TALUV_SAMPLES_DIR})
install(FILES ${TALUV_GENERATED_ICO} DESTINATION ${TALUV_SAMPLES_DIR}/Im)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${TALUV_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TALUV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TALUV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TALUV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/taluv.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TALUV_APP_ID}.svg)
install(FILES ${TALUV_GENERATED_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${TALUV_APP_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taluv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${TALUV_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${TALUV_MAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "study of a solid immersed in a fluid by Archimedes' principle")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALUV_AUTHOR} <${TALUV_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TALUV_WEB}")
# The toolkit's libraries; libqt6gui6 also brings the platform and icon-file plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4)")
include(CPack)
