# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests, fuzz targets and benchmarks are named <subject>_<thing>_<kind> (kind: test, fuzz, bench)
# after their folder <subject>/ and their file <subject>_<thing>_<kind>.cpp, so that a name found in
# a log, a ctest run or docs/decisions.md leads to its file. The build stops on any other name.
function(taluv_check_name name kind sources)
    get_filename_component(subject ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT name MATCHES "^${subject}_[a-z0-9_]+_${kind}$")
        message(FATAL_ERROR "${name}: a ${kind} in ${subject}/ is named ${subject}_<thing>_${kind}")
    endif()
    if(NOT "${name}.cpp" IN_LIST sources)
        message(FATAL_ERROR "${name}: its source file is ${name}.cpp")
    endif()
endfunction()
