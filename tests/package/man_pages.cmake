# The pages quillet_add_docs writes at build time (QuilletManPages.cmake):
# the program's page with its own options, one page per command that the
# JSON lists under "command" (and none for a name that a text holds), the
# options of each run, the page of a command taken out removed, a failure
# of qsp failing the step.  qsp json is played by a stand-in that prints a
# fixed document, so that only the names of the JSON decide the pages.
#
#   cmake -DQSP=<qsp> -DSOURCE_DIR=<quillet's sources> -DWORK=<scratch> -P man_pages.cmake

cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/vcs.qsp" [=[
package "vcs"
version "1.0"
purpose "A tiny version-control tool"
option "verbose" v "explain what is being done" flag off
command "commit" "record changes"
option "message" m "the commit message" string required
option "all" a "commit all changed files" flag off
command "log" "show the history"
option "max-count" n "at most this many entries" int optional
option "verbose" v "show the full messages" flag off
]=])
file(WRITE "${WORK}/extra.sections" "[AUTHORS]\nThe vcs authors.\n")

# The stand-in: `json` prints the file JSON holds (after checking that the
# model options reached it), anything else runs qsp.
file(WRITE "${WORK}/stand-in/qsp-stand-in" "#!/bin/sh
if [ \"$1\" = json ]; then
  [ \"$2\" = --compact ] && [ \"$3\" = --no-version ] || { echo \"json got: $*\" >&2; exit 3; }
  cat \"${WORK}/json\"
  exit 0
fi
exec \"${QSP}\" \"$@\"
")
file(COPY "${WORK}/stand-in/qsp-stand-in" DESTINATION "${WORK}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

file(WRITE "${WORK}/options" "model --no-version\npage --date=2026-01-01\npage --source=Tools\n"
                             "program --name=keep your changes\n"
                             "program --include=${WORK}/extra.sections\n")

set(pages "${WORK}/pages")
function(write_pages)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DQUILLET_QSP=${WORK}/qsp-stand-in"
                          "-DQUILLET_DESCRIPTION=${WORK}/vcs.qsp" "-DQUILLET_OPTIONS=${WORK}/options"
                          -DQUILLET_SECTION=8 "-DQUILLET_PAGE=${pages}/vcs.8"
                          "-DQUILLET_COMMAND_PAGES=${pages}/commands" -DQUILLET_PROGRAM=vcs
                          -P "${SOURCE_DIR}/cmake/QuilletManPages.cmake"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(require_in file text)
  file(READ "${file}" content)
  string(FIND "${content}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${file} holds no '${text}':\n${content}")
  endif()
endfunction()

function(require_pages)
  file(GLOB found RELATIVE "${pages}/commands" "${pages}/commands/*")
  list(SORT found)
  if(NOT found STREQUAL "${ARGN}")
    message(FATAL_ERROR "the command pages are '${found}', not '${ARGN}'")
  endif()
endfunction()

# Two commands; a help text that holds the key, escaped, names none.
file(WRITE "${WORK}/json" [=[{"format_version":2,"commands":[{"command":"commit","help":"\"command\": \"fake\""},{"command": "log","help":"show the history"}]}]=])
write_pages()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the pages were not written (${status}):\n${output}")
endif()
require_pages(vcs-commit.8 vcs-log.8)
# The program's own options on its page only; the others on every page.
require_in("${pages}/vcs.8" ".TH \"VCS\" \"8\" \"2026-01-01\" \"Tools\"\n")
require_in("${pages}/vcs.8" ".SH NAME\nvcs \\- keep your changes\n")
require_in("${pages}/vcs.8" ".SH AUTHORS\nThe vcs authors.\n")
require_in("${pages}/vcs.8" "See \\fBvcs\\-commit\\fR(8).")
require_in("${pages}/commands/vcs-log.8" ".TH \"VCS-LOG\" \"8\" \"2026-01-01\" \"Tools\"\n")
require_in("${pages}/commands/vcs-log.8" ".SH NAME\nvcs\\-log \\- show the history\n")
foreach(page vcs-commit.8 vcs-log.8)
  file(READ "${pages}/commands/${page}" content)
  if(content MATCHES "AUTHORS|keep your")
    message(FATAL_ERROR "${page} took the options of the program's page:\n${content}")
  endif()
endforeach()
file(READ "${pages}/vcs.8" content)
if(content MATCHES "\\-\\-version")
  message(FATAL_ERROR "the model's --no-version did not reach qsp man:\n${content}")
endif()

# A command taken out leaves no page behind.
file(WRITE "${WORK}/json" [=[{"format_version":2,"commands":[{"command":"commit","help":"x"}]}]=])
write_pages()
require_pages(vcs-commit.8)

# No commands: no command pages, and the directory for them exists.
file(WRITE "${WORK}/json" [=[{"format_version":1,"options":[]}]=])
write_pages()
if(NOT status EQUAL 0 OR NOT IS_DIRECTORY "${pages}/commands")
  message(FATAL_ERROR "a program without commands failed (${status}):\n${output}")
endif()
require_pages()

# A page qsp refuses to write fails the step with qsp's message.
file(WRITE "${WORK}/json" [=[{"commands":[{"command":"nosuch"}]}]=])
write_pages()
if(status EQUAL 0 OR NOT output MATCHES "no command 'nosuch'")
  message(FATAL_ERROR "a page qsp could not write did not fail the step (${status}):\n${output}")
endif()
