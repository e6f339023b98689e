# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The files that carry the build's settings: the desktop entry and the metainfo (named after the
# application ID) and the help's source. Each contact setting that is empty leaves its line out.
# Included by the build with these variables set, or run on its own (as the install test does):
#   cmake -DTALUV_SOURCE_DIR=<source> -DTALUV_TEXTS_DIR=<out> -DTALUV_APP_ID=<id>
#         -DTALUV_VERSION=<version> [-DTALUV_AUTHOR=...] [-DTALUV_MAIL=...] [-DTALUV_WEB=...]
#         -P cmake/contact_texts.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()
if(NOT DEFINED TALUV_RELEASE_DATE)
    include(${TALUV_SOURCE_DIR}/cmake/version.cmake)
endif()
foreach(required TALUV_SOURCE_DIR TALUV_TEXTS_DIR TALUV_APP_ID TALUV_VERSION)
    if("${${required}}" STREQUAL "")
        message(FATAL_ERROR "contact_texts.cmake needs ${required}")
    endif()
endforeach()

# Settings are plain text: the XML and HTML files get them with &, < and > escaped.
function(taluv_markup_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

taluv_markup_escape(author "${TALUV_AUTHOR}")
taluv_markup_escape(mail "${TALUV_MAIL}")
taluv_markup_escape(web "${TALUV_WEB}")

set(TALUV_METAINFO_CONTACT "")
if(NOT web STREQUAL "")
    string(APPEND TALUV_METAINFO_CONTACT "  <url type=\"homepage\">${web}</url>\n")
endif()
if(NOT author STREQUAL "")
    string(APPEND TALUV_METAINFO_CONTACT "  <developer_name>${author}</developer_name>\n")
endif()

# The help's lines, one after another (escaped texts hold ";", so no CMake list holds them).
set(TALUV_HELP_CONTACT "")
function(taluv_help_line value line)
    if(value STREQUAL "")
        return()
    endif()
    if(NOT TALUV_HELP_CONTACT STREQUAL "")
        string(APPEND TALUV_HELP_CONTACT "<br>\n")
    endif()
    set(TALUV_HELP_CONTACT "${TALUV_HELP_CONTACT}${line}" PARENT_SCOPE)
endfunction()
taluv_help_line("${author}" "Autor: ${author}")
taluv_help_line("${mail}" "Correo: <a href=\"mailto:${mail}\">${mail}</a>")
taluv_help_line("${web}" "Web: <a href=\"${web}\">${web}</a>")
if(NOT TALUV_HELP_CONTACT STREQUAL "")
    set(TALUV_HELP_CONTACT "<p>${TALUV_HELP_CONTACT}</p>")
endif()

configure_file(${TALUV_SOURCE_DIR}/packaging/taluv.desktop.in
               ${TALUV_TEXTS_DIR}/${TALUV_APP_ID}.desktop @ONLY)
configure_file(${TALUV_SOURCE_DIR}/packaging/taluv.metainfo.xml.in
               ${TALUV_TEXTS_DIR}/${TALUV_APP_ID}.metainfo.xml @ONLY)
configure_file(${TALUV_SOURCE_DIR}/resources/help/taluv_help.html
               ${TALUV_TEXTS_DIR}/taluv_help.html @ONLY)
