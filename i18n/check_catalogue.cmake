# SPDX-License-Identifier: GPL-3.0-or-later
# Fails while a catalogue is behind the code or has a text without a finished translation: runs
# lupdate over a copy and compares it with the catalogue as it stands.
file(COPY_FILE ${TS} ${COPY})
execute_process(COMMAND ${LUPDATE} @${LIST_FILE} ${OPTIONS} -ts ${COPY}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${TS}:\n${errors}")
endif()
file(READ ${TS} kept)
file(READ ${COPY} updated)
if(NOT kept STREQUAL updated)
    message(FATAL_ERROR "${TS} is behind the code's texts: build the target update_translations "
                        "and translate what it adds.")
endif()
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${kept}")
list(LENGTH unfinished count)
if(count GREATER 0)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]+[^<]*</[a-z]+>[^<]*)*<translation type=\"unfinished\""
           left "${kept}")
    list(TRANSFORM left REPLACE "<source>([^<]*)</source>.*" "  \\1")
    string(JOIN "\n" texts ${left})
    message(FATAL_ERROR "${TS}: ${count} text(s) without a finished translation:\n${texts}")
endif()
