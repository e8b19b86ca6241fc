# Fails if a source includes a layer above its own, or if one scene includes another.
#     cmake -D root=src -D layers=engine,platform,... -P check_includes.cmake
cmake_minimum_required(VERSION 3.22)

string(REPLACE "," ";" layers "${layers}")
cmake_path(ABSOLUTE_PATH root)

# The folders of these families are the parts of one level, which may include one another.
set(one_level_families quest)

# -1 for a path in no layer.
function(rank_of path result)
    string(REGEX MATCH "^[^/]+" folder "${path}")
    list(FIND layers "${folder}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

function(check source included)
    rank_of(${source} own_rank)
    rank_of(${included} included_rank)
    if(included MATCHES "\\.\\./")
        set(problem "write includes from src/")
    elseif(included_rank GREATER own_rank)
        set(problem "that layer lies above this one")
    elseif(included MATCHES "^levels/" AND source MATCHES "^levels/(common|([^/]+)/[^/]+)/")
        set(family "${CMAKE_MATCH_2}")
        set(scene "${CMAKE_MATCH_1}")
        if(family IN_LIST one_level_families)
            set(scene "${family}/[^/]+")
        endif()
        if(NOT included MATCHES "^levels/(${scene}|${family}/common|common)/")
            set(problem "what scenes share belongs in common/")
        endif()
    endif()
    if(problem)
        message(SEND_ERROR " src/${source} must not include ${included}: ${problem}")
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${root} ${root}/*.h ${root}/*.cpp)
foreach(source ${sources})
    file(STRINGS ${root}/${source} lines REGEX "^ *# *include")
    foreach(line ${lines})
        if(line MATCHES "[\"<]([^\">]+)[\">]")
            check(${source} ${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()
