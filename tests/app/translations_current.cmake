# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Runs lupdate over the sources into copies of the translation files and fails when that changes any
# of them: a text the program uses that a file lacks, or one it carries that the program no longer uses.
# Arguments: LUPDATE (the program), ARGS (its options and sources, ';'-separated), TS_FILES, WORK_DIR,
# SOURCE_DIR (where lupdate runs).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" ${ARGS} -ts ${copies}
    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
set(stale)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(READ "${ts}" before)
    file(READ "${WORK_DIR}/${name}" after)
    if(NOT before STREQUAL after)
        # Name the texts lupdate added or found gone.
        string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>)?[^<]*<translation type=\"(unfinished|vanished|obsolete)\""
            changed "${after}")
        string(REPLACE ";" "\n    " changed "${changed}")
        string(APPEND stale "${name}:\n    ${changed}\n")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "The translation files are not in step with the sources. Build the target "
        "update_translations, translate the new texts in every language and remove the vanished ones.\n${stale}")
endif()
