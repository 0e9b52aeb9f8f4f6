# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Which host and key give a build an update check of its own. Run with cmake -P.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/updatecheck.cmake)

set(key "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
set(zeros "0000000000000000000000000000000000000000000000000000000000000000")
# host | key | check | whether a problem stops the configuration
set(cases
    "||OFF|0"                                   # every build of the repository
    "updates.tallix.invalid|${zeros}|OFF|0"     # the placeholders of earlier build folders
    "updates.tallix.invalid.||OFF|0"
    "updates.example.org|${key}|ON|0"           # a build its makers update
    "updates.example.org|${zeros}|OFF|1"        # a host without a real key
    "updates.example.org||OFF|1"
    "|${key}|OFF|1"                             # a key without a host
    "updates.tallix.invalid|${key}|OFF|1"
    "updates.example.org|${key}00|OFF|1"        # 66 digits
    "updates.example.org|3d4017c3e843895a|OFF|1"
    "updates.example.org|zz4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c|OFF|1")
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}|")
    list(GET fields 0 host)
    list(GET fields 1 given_key)
    list(GET fields 2 expected)
    list(GET fields 3 expected_problem)
    tallix_update_check("${host}" "${given_key}" check problem)
    set(has_problem 0)
    if(problem)
        set(has_problem 1)
    endif()
    if(NOT check STREQUAL expected OR NOT has_problem EQUAL expected_problem)
        message(SEND_ERROR "host '${host}', key '${given_key}': check ${check} (expected ${expected}), "
                           "problem '${problem}' (expected ${expected_problem})")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "all checks passed")
endif()
