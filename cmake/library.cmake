# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's libraries, said once.
#
# taluv_add_library(<subject> LOGIC|WINDOWS SOURCES <file>... [LINKS <target>...]
#                   [PRIVATE_LINKS <target>...] [NAME <target>])
#   The static library taluv_<subject>_logic (QtCore only) or taluv_<subject>_windows (NAME gives
#   another name), with src/ as its include folder and the program's warnings. The fuzz build
#   makes the logic libraries only (without -Werror, under clang's own warnings): a WINDOWS
#   library is not made there, and a folder stops before its windows with taluv_windows_only().
#   A WINDOWS library's window files must have their tests (taluv_check_window_files).
#
# taluv_add_module(<name> INTERFACE <header> CLASS <plugin class> SOURCES <file>...
#                  IMPORT <file> LINKS <target>...)
#   A toolkit plugin in two forms from one list of sources: the module <name> the program loads
#   from beside itself (in TALUV_MODULE_DIR, the program's own folder in the build tree), and
#   <name>_static, the same code built in for the tests and the documentation's tools, which find
#   it among their static plugins (IMPORT is the file that imports it).

set(TALUV_MODULE_DIR ${CMAKE_BINARY_DIR}/src/app)

function(taluv_add_library subject)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LOGIC;WINDOWS" "NAME" "SOURCES;LINKS;PRIVATE_LINKS")
    if(arg_LOGIC STREQUAL arg_WINDOWS)
        message(FATAL_ERROR "taluv_add_library(${subject}): LOGIC or WINDOWS")
    endif()
    if(arg_WINDOWS AND TALUV_FUZZ)
        return()
    endif()
    set(target ${arg_NAME})
    if(NOT target)
        if(arg_LOGIC)
            set(target taluv_${subject}_logic)
        else()
            set(target taluv_${subject}_windows)
        endif()
    endif()
    if(arg_WINDOWS)
        taluv_check_window_files("${arg_SOURCES}")
    endif()
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    if(NOT TALUV_FUZZ)
        taluv_warnings(${target})
    endif()
endfunction()

# In the fuzz build, ends the folder's list before its windows.
macro(taluv_windows_only)
    if(TALUV_FUZZ)
        return()
    endif()
endmacro()

function(taluv_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INTERFACE;CLASS;IMPORT" "SOURCES;LINKS")
    qt_add_plugin(${name} SHARED CLASS_NAME ${arg_CLASS})
    target_sources(${name} PRIVATE ${arg_SOURCES} ${arg_INTERFACE})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TALUV_MODULE_DIR})
    taluv_warnings(${name})
    add_library(${name}_static STATIC ${arg_SOURCES} ${arg_INTERFACE})
    target_compile_definitions(${name}_static PRIVATE QT_STATICPLUGIN)
    target_include_directories(${name}_static PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_static PUBLIC ${arg_LINKS})
    target_sources(${name}_static INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/${arg_IMPORT})
    taluv_warnings(${name}_static)
endfunction()
