# quillet installed into a scratch prefix, and used from there: the files
# land where they belong; the consumer project finds the package, builds its
# program with a parser generated at build time, and runs it; the parser is
# generated again exactly when the description or the tool changes; a
# description that writes other files fails the build; the generated files
# are the same in any build folder; version requests are checked; a project
# without C compiles the parser as C++; installed examples build on their
# own, the one with commands with its manual pages and completions, the
# translated one translated and, without gettext, untranslated; the PO
# template names the description by a relative path.
# (Arguments: see common.cmake.)

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prefix "${WORK}/prefix")

package_run(output COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                           ${package_config_args})
set(installed
    bin/quillet
    lib/cmake/quillet/quilletConfig.cmake
    lib/cmake/quillet/quilletConfigVersion.cmake
    lib/cmake/quillet/quilletTargets.cmake
    lib/cmake/quillet/QuilletFunctions.cmake
    lib/cmake/quillet/QuilletCheckOutputs.cmake
    lib/cmake/quillet/QuilletManPages.cmake
    share/doc/quillet/README.md)
file(GLOB manual RELATIVE "${SOURCE_DIR}/docs" "${SOURCE_DIR}/docs/*.md")
foreach(page ${manual})
  list(APPEND installed share/doc/quillet/${page})
endforeach()
foreach(example wordcount codec echod todo dice)
  list(APPEND installed share/doc/quillet/examples/${example}/CMakeLists.txt
                        share/doc/quillet/examples/${example}/main.c
                        share/doc/quillet/examples/${example}/${example}.qsp
                        share/doc/quillet/examples/${example}/session.txt)
endforeach()
list(APPEND installed share/doc/quillet/examples/dice/po/de.po
                      share/doc/quillet/examples/dice/session-de.txt)
list(APPEND installed bin/qsp share/man/man1/quillet.1 share/man/man1/qsp.1)
foreach(program quillet qsp)
  list(APPEND installed share/bash-completion/completions/${program}
                        share/zsh/site-functions/_${program}
                        share/fish/vendor_completions.d/${program}.fish)
endforeach()
package_require_files("${prefix}" ${installed})

# qsp's completions offer its commands, then each command's own options.
find_program(bash_program bash)
if(bash_program)
  # Each case: the line, "|", the candidates.
  foreach(case "qsp m|man\nmarkdown\n" "qsp completion --sub|--subcommand\n--subcommand=\n"
               "qsp lint --w|--werror\n")
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} line)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 expected)
    package_run(output COMMAND "${bash_program}" "${CMAKE_CURRENT_LIST_DIR}/bash_candidates.sh"
                               "${prefix}/share/bash-completion/completions/qsp" "${line}")
    package_require("${output}" "^${expected}$" "the installed qsp completion gives for '${line}'")
  endforeach()
endif()

# The consumer, through find_package.
set(consumer "${WORK}/consumer")
set(build "${WORK}/consumer-build")
package_copy_consumer("${consumer}")
package_configure(output "${consumer}" "${build}" "-DCMAKE_PREFIX_PATH=${prefix}"
                  "-DCMAKE_INSTALL_PREFIX=${WORK}/consumer-prefix")
package_build(output "${build}")
package_require("${output}" "${package_generating}" "the first build generated no parser")
package_program(greet "${build}" greet)
package_expect_output("${package_greeting}" "${greet}" --times=2 --shout World Moon)
package_check_template("${build}")

package_build(output "${build}")
package_forbid("${output}" "${package_generating}" "a build with nothing changed generated the parser again")

package_touch("${consumer}/greet.qsp")
package_build(output "${build}")
package_require("${output}" "${package_generating}" "touching the description did not regenerate the parser")

file(READ "${consumer}/greet.qsp" description)
string(REPLACE "version \"1.0\"" "version \"2.5\"" description "${description}")
package_touch()
file(WRITE "${consumer}/greet.qsp" "${description}")
package_build(output "${build}")
package_expect_output("greet 2.5\n" "${greet}" --version)

package_touch("${prefix}/bin/quillet")
package_build(output "${build}")
package_require("${output}" "${package_generating}" "a newer quillet did not regenerate the parser")

# The generated files hold no path of the build: the same consumer, placed
# with its build folder under two other roots, gives the same files, and
# neither names the root.  So does the PO template, dated alike.
set(ENV{SOURCE_DATE_EPOCH} 0)
foreach(root a b)
  package_copy_consumer("${WORK}/roots/${root}/consumer")
  package_configure(output "${WORK}/roots/${root}/consumer" "${WORK}/roots/${root}/build"
                    "-DCMAKE_PREFIX_PATH=${prefix}")
  package_build(output "${WORK}/roots/${root}/build" --target greet greet_docs)
endforeach()
unset(ENV{SOURCE_DATE_EPOCH})
foreach(name greet_options.h greet_options.c po/greet.pot)
  file(READ "${WORK}/roots/a/build/${name}" first)
  file(READ "${WORK}/roots/b/build/${name}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${name} differs between two build folders")
  endif()
  string(FIND "${first}" "${WORK}" at)
  if(at GREATER -1)
    message(FATAL_ERROR "${name} holds a path of the build:\n${first}")
  endif()
endforeach()

# Other OPTIONS, another parser: the configuration-file parser appears, and
# goes again with the option.
package_configure(output "${consumer}" "${build}" -DCONSUMER_EXTRA_OPTIONS=--conf-parser)
package_build(output "${build}")
package_require("${output}" "${package_generating}" "new OPTIONS did not regenerate the parser")
file(READ "${build}/greet_options.h" header)
package_require("${header}" "greet_parser_config_file" "--conf-parser did not reach quillet")
package_configure(output "${consumer}" "${build}" -DCONSUMER_EXTRA_OPTIONS=)
package_build(output "${build}")
file(READ "${build}/greet_options.h" header)
package_forbid("${header}" "greet_parser_config_file" "dropping --conf-parser did not regenerate the parser")

foreach(bad renamed preview)
  package_build(output "${build}" --target ${bad} EXPECT_FAILURE)
  package_require("${output}" "quillet did not write" "building '${bad}' failed without the message")
  package_require("${output}" "${bad}\\.qsp" "the message of '${bad}' names no description")
endforeach()

# The manual page and completion scripts, installed with the program.  The
# options that change what the description means reach qsp: the synopsis
# shows the operands that --unamed-opts=NAME names.
package_run(output COMMAND "${CMAKE_COMMAND}" --install "${build}" ${package_config_args})
package_require_files("${WORK}/consumer-prefix" bin/greet share/man/man1/greet.1
                      share/man/man8/greet-admin.8x
                      share/bash-completion/completions/greet share/zsh/site-functions/_greet
                      share/fish/vendor_completions.d/greet.fish)
file(READ "${WORK}/consumer-prefix/share/man/man1/greet.1" page)
package_require("${page}" "\\\\fINAME\\\\fR" "the manual page shows no NAME operands")

# A program with commands: its page lists them, with its own NAME line and
# the sections of its include file; the commands that qsp json lists have
# a page each, and no other page of a command is installed.
file(READ "${WORK}/consumer-prefix/share/man/man1/vcs.1" page)
package_require("${page}" "\nvcs \\\\- keep your changes\n" "vcs.1 has not the NAME line of MAN_NAME")
package_require("${page}" "See \\\\fBvcs\\\\-log\\\\fR\\(1\\)" "vcs.1 does not name the page of log")
package_require("${page}" "\\.SH AUTHORS\nThe vcs authors\\." "vcs.1 lacks the sections of MAN_INCLUDE")
package_run(json COMMAND "${prefix}/bin/qsp" json --compact "${consumer}/vcs.qsp")
string(REGEX MATCHALL "\"command\": *\"[^\"]*\"" entries "${json}")
set(listed "")
foreach(entry ${entries})
  string(REGEX REPLACE "^\"command\": *\"(.*)\"$" "vcs-\\1.1" name "${entry}")
  list(APPEND listed "${name}")
endforeach()
file(GLOB installed_pages RELATIVE "${WORK}/consumer-prefix/share/man/man1"
     "${WORK}/consumer-prefix/share/man/man1/vcs-*.1")
list(SORT listed)
list(SORT installed_pages)
if(NOT listed STREQUAL installed_pages)
  message(FATAL_ERROR "the installed command pages are '${installed_pages}', qsp json lists '${listed}'")
endif()
foreach(name ${listed})
  file(READ "${WORK}/consumer-prefix/share/man/man1/${name}" page)
  string(REGEX REPLACE "^vcs-(.*)\\.1$" "\\1" command "${name}")
  package_require("${page}" "\nvcs\\\\-${command} \\\\- " "${name} has no NAME line of its own")
endforeach()
# The include file is a dependency of the page.
package_touch()
file(APPEND "${consumer}/vcs.sections" "[BUGS]\nNone known.\n")
package_build(output "${build}")
package_require("${output}" "Writing the manual pages of vcs" "a new include file did not rewrite vcs.1")
file(READ "${build}/quillet-docs/vcs/vcs.1" page)
package_require("${page}" "\\.SH BUGS\nNone known\\." "vcs.1 lacks the new section")

# Options that would take the outputs out of the function's hands are
# refused when the project is configured, abbreviated or not.
foreach(reserved "--file=x" "-Fx" "--output-dir=/tmp" "--show-h" "-lix.qsp")
  package_configure(output "${consumer}" "${build}" "-DCONSUMER_EXTRA_OPTIONS=${reserved}"
                    EXPECT_FAILURE)
  package_require("${output}" "OPTIONS may not contain --" "'${reserved}' was not refused")
endforeach()

# Version checks: 1.x is compatible, 2.0 is not.
package_configure(output "${consumer}" "${WORK}/too-new" "-DCMAKE_PREFIX_PATH=${prefix}"
                  -DCONSUMER_QUILLET_VERSION=2.0 EXPECT_FAILURE)
package_require("${output}" "compatible with requested version \"2\\.0\"|requested version \"2\\.0\""
                "asking for quillet 2.0 failed for another reason")

# A C++ project: the generated source compiles as C++.
package_configure(output "${consumer}" "${WORK}/cxx-build" "-DCMAKE_PREFIX_PATH=${prefix}"
                  -DCONSUMER_LANGUAGES=CXX)
package_build(output "${WORK}/cxx-build")
package_program(greet "${WORK}/cxx-build" greet)
package_expect_output("${package_greeting}" "${greet}" --times=2 --shout World Moon)

# An installed example, built on its own against the installed package.
package_configure(output "${prefix}/share/doc/quillet/examples/wordcount" "${WORK}/wordcount-build"
                  "-DCMAKE_PREFIX_PATH=${prefix}")
package_build(output "${WORK}/wordcount-build")
package_program(wordcount "${WORK}/wordcount-build" wordcount)
set(notes "${prefix}/share/doc/quillet/examples/wordcount/notes.txt")
package_expect_output("       3 ${notes}\n" "${wordcount}" --lines "${notes}")

# The example with commands, built on its own as well: it replays its
# session, and its docs target writes the program's page, the page of each
# command and the completion scripts.
set(todo_source "${prefix}/share/doc/quillet/examples/todo")
package_configure(output "${todo_source}" "${WORK}/todo-build" "-DCMAKE_PREFIX_PATH=${prefix}")
package_build(output "${WORK}/todo-build")
package_program(todo "${WORK}/todo-build" todo)
package_run(output COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${todo}" "-DSESSION=${todo_source}/session.txt"
                           "-DDATA=${todo_source}" "-DWORK=${WORK}/todo-session"
                           -P "${SOURCE_DIR}/tests/session.cmake")
set(todo_docs "${WORK}/todo-build/quillet-docs/todo")
package_require_files("${todo_docs}" todo.1 commands/todo-add.1 commands/todo-list.1
                      commands/todo-done.1 bash/todo zsh/_todo fish/todo.fish)
if(bash_program)
  package_run(output COMMAND "${bash_program}" "${CMAKE_CURRENT_LIST_DIR}/bash_candidates.sh"
                             "${todo_docs}/bash/todo" "todo -q add -p h")
  package_require("${output}" "^high\n$" "the to-do list's completion gives for 'todo -q add -p h'")
endif()

# The translated example, built on its own: with gettext it replays its
# German session as well; without (gettext's package hidden from it) it
# builds untranslated and replays the English one all the same.
set(dice_source "${prefix}/share/doc/quillet/examples/dice")
set(dice_builds "translated" "untranslated|-DCMAKE_DISABLE_FIND_PACKAGE_Gettext=ON")
foreach(entry ${dice_builds})
  string(REPLACE "|" ";" entry "${entry}")
  list(POP_FRONT entry kind)
  package_configure(output "${dice_source}" "${WORK}/dice-${kind}" "-DCMAKE_PREFIX_PATH=${prefix}"
                    ${entry})
  package_build(output "${WORK}/dice-${kind}")
  package_program(dice "${WORK}/dice-${kind}" dice)
  set(sessions session.txt)
  if(kind STREQUAL "translated" AND TRANSLATED)
    package_require_files("${WORK}/dice-${kind}" dice.pot locale/de/LC_MESSAGES/dice.mo)
    list(APPEND sessions session-de.txt)
  elseif(kind STREQUAL "untranslated" AND EXISTS "${WORK}/dice-${kind}/locale")
    message(FATAL_ERROR "dice built without gettext made catalogues")
  endif()
  foreach(session ${sessions})
    package_run(output COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${dice}"
                               "-DSESSION=${dice_source}/${session}" "-DDATA=${dice_source}"
                               "-DWORK=${WORK}/dice-${kind}-session"
                               -P "${SOURCE_DIR}/tests/session.cmake")
  endforeach()
endforeach()
