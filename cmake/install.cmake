# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing TALUV on a freedesktop system: `cmake --install`, and a .deb through CPack.
#   bin/taluv                      launcher: the user's working folder, then the program
#   libexec/taluv/taluv            the program
#   libexec/taluv/taluv_lab_graph.so, taluv_printing.so   the laboratory's graph and the
#                                  printing, loaded when first used
#   share/taluv/                   sample tables, the help document and Im/Taluv.ico
#   share/applications, share/metainfo, share/icons/hicolor   the desktop's entries
#   share/man/man1/taluv.1.gz, share/doc/taluv/   the manual page, copyright (and the package's
#                                  changelog)
include(GNUInstallDirs)

set(TALUV_LIBEXEC_PROGRAM ${CMAKE_INSTALL_LIBEXECDIR}/taluv/taluv)
set(TALUV_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/taluv)
set(TALUV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/taluv)
file(RELATIVE_PATH TALUV_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)

install(TARGETS taluv RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/taluv)
install(TARGETS taluv_lab_graph taluv_printing LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/taluv)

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

# The desktop entry and the metainfo are configured with the settings (cmake/contact_texts.cmake).
install(FILES ${TALUV_TEXTS_DIR}/${TALUV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALUV_TEXTS_DIR}/${TALUV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/taluv.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TALUV_APP_ID}.svg)
install(FILES ${TALUV_GENERATED_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${TALUV_APP_ID}.png)

# The manual page with the version and its date, compressed as Debian wants it: the highest
# level, no name or time inside.
configure_file(${PROJECT_SOURCE_DIR}/packaging/taluv.1 ${CMAKE_BINARY_DIR}/packaging/taluv.1 @ONLY)
set(TALUV_MANPAGE ${CMAKE_BINARY_DIR}/packaging/taluv.1.gz)
add_custom_command(OUTPUT ${TALUV_MANPAGE}
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/taluv.1 > ${TALUV_MANPAGE}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/taluv.1
    COMMENT "Manual page taluv.1.gz")
add_custom_target(taluv_manpage ALL DEPENDS ${TALUV_MANPAGE})
install(FILES ${TALUV_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${TALUV_DOC_DIR})

# The package's changelog names its maintainer, known only when cpack runs
# (packaging/cpack_project.cmake hands it over); a plain `cmake --install` installs none.
install(CODE "
if(DEFINED TALUV_PACKAGE_MAINTAINER)
    set(doc \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TALUV_DOC_DIR}\")
    file(READ \"${PROJECT_SOURCE_DIR}/packaging/changelog.in\" changelog)
    string(REPLACE \"@MAINTAINER@\" \"\${TALUV_PACKAGE_MAINTAINER}\" changelog \"\${changelog}\")
    string(REPLACE \"@VERSION@\" \"${PROJECT_VERSION}\" changelog \"\${changelog}\")
    string(REPLACE \"@DATE@\" \"${TALUV_RELEASE_DATE_RFC2822}\" changelog \"\${changelog}\")
    file(WRITE \"\${doc}/changelog\" \"\${changelog}\")
    execute_process(COMMAND gzip -9nf \"\${doc}/changelog\" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR \"cannot compress \${doc}/changelog\")
    endif()
endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taluv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(NOT TALUV_AUTHOR STREQUAL "")
    set(CPACK_PACKAGE_VENDOR "${TALUV_AUTHOR}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "study of a solid immersed in a fluid by Archimedes' principle")
# The package's long description, in lines that fit a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "TALUV is a small teaching program about Archimedes' principle. A student"
    "describes a solid by its mass, density and volume and a fluid by its density,"
    "and the program computes the weight, the buoyancy, the submerged volume, the"
    "degree of immersion, the apparent weight and the apparent gravity, and"
    "animates a sketch of the solid in the fluid. It also makes worksheets for a"
    "class (a different sheet for each student, the keys apart, with the working)"
    "and the same exercises as a Moodle question bank; lets a student practise one"
    "exercise at a time with each answer checked and a record to hand in; shows the"
    "school practical with a spring balance and an overflow can in a laboratory"
    "window; composes exercises into text files, keeps editable tables of densities"
    "and starts up to twelve external tools. Its texts are in Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The maintainer is the packager's, never made up: cpack stops without it.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALUV_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_project.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(NOT TALUV_WEB STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TALUV_WEB}")
endif()
# The libraries come from the binary itself (dpkg-shlibdeps); the main window's layout is drawn
# for DejaVu Sans Condensed; documents open through xdg-open when it is there (else in the
# program's own windows).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The density window's pictures are SVG icons, drawn by a plugin of libqt6svg6 that the binary
# does not link.
# qt6-translations-l10n: the toolkit's own buttons and dialogs in Spanish (qtbase_es).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6 (>= 6.4), fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
