# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Whether a build checks for updates itself. Only a build that its makers update (not one of a
# distribution, whose updates come with the system's packages) has a host of the release description
# and the Ed25519 public key its installers are signed with. An empty value, a host under .invalid and a
# key of zeros (the placeholders of earlier builds) count as not set.
#
# tallix_update_check(HOST KEY RESULT PROBLEM): RESULT becomes ON with both set and valid, OFF with
# neither; PROBLEM becomes the reason the two cannot be used (one without the other, a key that is not
# 64 hexadecimal digits), empty otherwise.
function(tallix_update_check host key result problem)
    set(host_set FALSE)
    if(NOT host STREQUAL "" AND NOT host MATCHES "\\.invalid\\.?$")
        set(host_set TRUE)
    endif()
    set(key_set FALSE)
    if(NOT key STREQUAL "" AND NOT key MATCHES "^0+$")
        set(key_set TRUE)
    endif()
    set(${result} OFF PARENT_SCOPE)
    set(${problem} "" PARENT_SCOPE)
    if(host_set AND key_set)
        string(LENGTH "${key}" length)
        if(NOT key MATCHES "^[0-9a-fA-F]+$" OR NOT length EQUAL 64)
            set(${problem} "TALLIX_UPDATE_PUBLIC_KEY must be 64 hexadecimal digits" PARENT_SCOPE)
            return()
        endif()
        set(${result} ON PARENT_SCOPE)
    elseif(host_set OR key_set)
        set(${problem}
            "An update check needs both TALLIX_UPDATE_HOST and TALLIX_UPDATE_PUBLIC_KEY; set both, or neither for a build whose updates come with the system's packages"
            PARENT_SCOPE)
    endif()
endfunction()
