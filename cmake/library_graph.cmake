# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The graph of the program's libraries, drawn from the build itself.
#
#   cmake -DSOURCE=<checkout> -DSCRATCH=<empty folder> -DMODE=render -P library_graph.cmake
#       configures SOURCE in SCRATCH with --graphviz and renders docs/images/libraries.svg with dot;
#   cmake -DSOURCE=<checkout> -DSCRATCH=<empty folder> -DMODE=check -P library_graph.cmake
#       fails unless the committed picture has exactly the edges of a fresh configuration.
#
# Only the program's own libraries and the executable are drawn: the tests and the benchmarks are
# not configured, and the build tools and Qt's generated resource objects are left out.
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE SCRATCH MODE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "library_graph.cmake needs -D${var}=...")
    endif()
endforeach()
set(picture ${SOURCE}/docs/images/libraries.svg)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/CMakeGraphVizOptions.cmake [[
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_CUSTOM_TARGETS FALSE)
]])
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G Ninja -DTALUV_BENCH=OFF -DTALUV_TESTS=OFF
            --graphviz=${SCRATCH}/targets.dot
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring ${SOURCE} for its graph failed:\n${errors}")
endif()

# cmake names its nodes node0, node1, ...; the picture names them by their targets.
file(STRINGS ${SCRATCH}/targets.dot lines)
set(edges)
set(nodes)
foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"(node[0-9]+)\" \\[ label = \"([^\"]+)\"")
        set(name_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    elseif(line MATCHES "^ *\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
        set(from ${name_${CMAKE_MATCH_1}})
        set(to ${name_${CMAKE_MATCH_2}})
        set(drawn TRUE)
        foreach(end IN ITEMS ${from} ${to})
            if(NOT end MATCHES "^taluv(_[a-z_]+)?$"
               OR end MATCHES "^taluv_(make_|shots_|ico$)|_resources_")
                set(drawn FALSE)
            endif()
        endforeach()
        if(drawn)
            list(APPEND edges "${from} -> ${to}")
            list(APPEND nodes ${from} ${to})
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES edges)
list(SORT edges)
list(REMOVE_DUPLICATES nodes)
list(SORT nodes)

# The program-wide state is one floor, just above the files: its library links nothing of the
# program but the files' logic, and the windows every other may open reach neither the tools nor
# the problems.
foreach(edge IN LISTS edges)
    if(edge MATCHES "^taluv_state_logic -> (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "taluv_platform_logic")
        message(FATAL_ERROR "The state links above its floor: ${edge}")
    endif()
    if(edge MATCHES "^taluv_shared_windows -> taluv_(tools|problems)_")
        message(FATAL_ERROR "The shared windows reach a floor above them: ${edge}")
    endif()
endforeach()

if(MODE STREQUAL "render")
    find_program(DOT dot)
    if(NOT DOT)
        message(FATAL_ERROR "dot not found: install graphviz")
    endif()
    set(text "digraph libraries {\n  rankdir=TB;\n  node [shape=box, style=rounded, fontname=\"DejaVu Sans\", fontsize=11];\n")
    foreach(node IN LISTS nodes)
        string(APPEND text "  \"${node}\";\n")
    endforeach()
    foreach(edge IN LISTS edges)
        string(REPLACE " -> " "\" -> \"" quoted "${edge}")
        string(APPEND text "  \"${quoted}\";\n")
    endforeach()
    string(APPEND text "}\n")
    file(WRITE ${SCRATCH}/libraries.dot "${text}")
    execute_process(COMMAND ${DOT} -Tsvg ${SCRATCH}/libraries.dot -o ${picture}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dot could not render ${picture}")
    endif()
    message(STATUS "Wrote ${picture}")
elseif(MODE STREQUAL "check")
    if(NOT EXISTS ${picture})
        message(FATAL_ERROR "${picture} is missing: build the target docs")
    endif()
    # dot writes each edge's title as "from&#45;&gt;to"; the semicolons would split a list.
    file(READ ${picture} svg)
    string(REPLACE "&#45;&gt;" "=>" svg "${svg}")
    string(REGEX MATCHALL "<title>[a-z_]+=>[a-z_]+</title>" titles "${svg}")
    set(drawn)
    foreach(title IN LISTS titles)
        string(REGEX REPLACE "<title>([a-z_]+)=>([a-z_]+)</title>" "\\1 -> \\2" edge "${title}")
        list(APPEND drawn "${edge}")
    endforeach()
    list(SORT drawn)
    if(NOT drawn STREQUAL edges)
        set(missing ${edges})
        list(REMOVE_ITEM missing ${drawn})
        set(stale ${drawn})
        list(REMOVE_ITEM stale ${edges})
        message(FATAL_ERROR "docs/images/libraries.svg is stale: build the target docs.\n"
                            "  in the build, not drawn: ${missing}\n"
                            "  drawn, not in the build: ${stale}")
    endif()
    list(LENGTH edges count)
    message(STATUS "libraries.svg draws the ${count} edges of the build")
else()
    message(FATAL_ERROR "MODE is render or check, not ${MODE}")
endif()
