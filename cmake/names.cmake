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

# A window's files are <thing>_window.cpp and .h in src/<subject>/ (its parts
# <thing>_window_<part>.cpp), and its test is named after them: <subject>_<thing>_window_test, or
# <subject>_window_test (<subject>_windows_test for a subject's several) when the window is its
# subject's own (the worksheet window of src/worksheet/, the density window of src/densities/).
# So worksheet_window_test leads to worksheet_window.cpp and back. Checked from both ends: each
# window file of a WINDOWS library has its test, each window test its file.
# "densities" gives "density", "tools" "tool", "worksheet" itself.
function(taluv_singular word out)
    if(word MATCHES "ies$")
        string(REGEX REPLACE "ies$" "y" word ${word})
    else()
        string(REGEX REPLACE "s$" "" word ${word})
    endif()
    set(${out} ${word} PARENT_SCOPE)
endfunction()

function(taluv_window_test_names subject thing out)
    taluv_singular(${subject} singular)
    if(thing STREQUAL subject OR thing STREQUAL singular)
        set(${out} ${subject}_window_test ${subject}_windows_test PARENT_SCOPE)
    else()
        set(${out} ${subject}_${thing}_window_test PARENT_SCOPE)
    endif()
endfunction()

function(taluv_check_window_files sources)
    get_filename_component(subject ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(tests ${PROJECT_SOURCE_DIR}/tests/${subject})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tests)
        return()
    endif()
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "^([a-z0-9_]+)_window\\.cpp$")
            continue()
        endif()
        taluv_window_test_names(${subject} ${CMAKE_MATCH_1} names)
        set(found FALSE)
        foreach(name IN LISTS names)
            if(EXISTS ${tests}/${name}.cpp)
                set(found TRUE)
            endif()
        endforeach()
        if(NOT found)
            list(JOIN names " or " wanted)
            message(FATAL_ERROR "src/${subject}/${source}: a window's test is tests/${subject}/${wanted}.cpp")
        endif()
    endforeach()
endfunction()

function(taluv_check_window_test name)
    get_filename_component(subject ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT name MATCHES "^${subject}_(([a-z0-9_]+)_)?windows?_test$")
        return()
    endif()
    set(thing ${CMAKE_MATCH_2})
    taluv_singular(${subject} singular)
    if(thing)
        set(files ${thing}_window.cpp)
    else()
        set(files ${subject}_window.cpp ${singular}_window.cpp)
    endif()
    foreach(file IN LISTS files)
        if(EXISTS ${PROJECT_SOURCE_DIR}/src/${subject}/${file})
            return()
        endif()
    endforeach()
    list(JOIN files " or " wanted)
    message(FATAL_ERROR "${name}: a window test is named after its window's file, src/${subject}/${wanted}")
endfunction()
