# The manual pages of one program for quillet_add_docs, at build time: the
# program's page, and for a program with commands the page of each command.
#
#   cmake -DQUILLET_QSP=<qsp> -DQUILLET_DESCRIPTION=<file.qsp>
#         -DQUILLET_OPTIONS=<options file> -DQUILLET_SECTION=<n>
#         -DQUILLET_PAGE=<program page> -DQUILLET_COMMAND_PAGES=<directory>
#         -DQUILLET_PROGRAM=<program> -P QuilletManPages.cmake
#
# The options file holds one qsp option a line, after the word that says
# which runs get it: "model" (every run, json too: the options that change
# what the description means), "page" (every page) or "program" (the
# program's page only).  The commands are the names under the key "command"
# of `qsp json`; their pages, <program>-<command>.<n>, are the only files of
# the directory, which is emptied first, so that a command taken out of the
# description leaves no page behind.

cmake_minimum_required(VERSION 3.16)

foreach(required QUILLET_QSP QUILLET_DESCRIPTION QUILLET_OPTIONS QUILLET_SECTION QUILLET_PAGE
                 QUILLET_COMMAND_PAGES QUILLET_PROGRAM)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "QuilletManPages.cmake needs -D${required}=...")
  endif()
endforeach()

set(model "")
set(page "")
set(program "")
file(STRINGS "${QUILLET_OPTIONS}" lines)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(model|page|program) (.*)$")
    message(FATAL_ERROR "QuilletManPages.cmake: '${line}' in ${QUILLET_OPTIONS} is no option line")
  endif()
  list(APPEND ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# Runs qsp; its messages go to the build's output as they come.
function(_quillet_run_qsp what)
  execute_process(COMMAND "${QUILLET_QSP}" ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qsp could not write ${what} from ${QUILLET_DESCRIPTION}")
  endif()
endfunction()

get_filename_component(page_dir "${QUILLET_PAGE}" DIRECTORY)
file(MAKE_DIRECTORY "${page_dir}")
_quillet_run_qsp("the manual page ${QUILLET_PAGE}"
                 man "--section=${QUILLET_SECTION}" -o "${QUILLET_PAGE}" ${model} ${page}
                 ${program} "${QUILLET_DESCRIPTION}")

execute_process(COMMAND "${QUILLET_QSP}" json --compact ${model} "${QUILLET_DESCRIPTION}"
                OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "qsp json could not list the commands of ${QUILLET_DESCRIPTION}")
endif()
# A command name is a plain word (letters, digits, "-", "_", "."), so that
# it needs no escape in JSON; a quote in a text is escaped there, so that no
# text of the description matches.
string(REGEX MATCHALL "\"command\": *\"[^\"]*\"" entries "${json}")

file(REMOVE_RECURSE "${QUILLET_COMMAND_PAGES}")
file(MAKE_DIRECTORY "${QUILLET_COMMAND_PAGES}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\"command\": *\"(.*)\"$" "\\1" command "${entry}")
  set(command_page "${QUILLET_COMMAND_PAGES}/${QUILLET_PROGRAM}-${command}.${QUILLET_SECTION}")
  _quillet_run_qsp("the manual page ${command_page}"
                   man "--for-command=${command}" "--section=${QUILLET_SECTION}"
                   -o "${command_page}" ${model} ${page} "${QUILLET_DESCRIPTION}")
endforeach()
