# The manual pages of the bundled examples and of quillet's and qsp's own
# descriptions (qsp's commands' pages too), written by qsp, must pass groff
# and mandoc without a message; qsp's page, set by groff, lists its
# commands.
# Arguments: -DQSP=<qsp> -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch>
#            -DQSP_DESCRIPTION=<qsp's own description, as configured>
file(MAKE_DIRECTORY ${WORK_DIR})
find_program(GROFF groff)
find_program(MANDOC mandoc)
if(NOT GROFF AND NOT MANDOC)
  message("skipped: neither groff nor mandoc is installed")
  return()
endif()
# Writes the page `name` of `description` (with the further qsp man
# arguments after them) and runs the formatters on it.
function(check_page name description)
  set(page ${WORK_DIR}/${name}.1)
  execute_process(COMMAND ${QSP} man --date 2026-01-01 ${ARGN} -o ${page} ${description}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qsp man ${description} failed (${status}): ${errors}")
  endif()
  if(GROFF)
    execute_process(COMMAND ${GROFF} -man -ww -z ${page}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
      message(FATAL_ERROR "groff -man -ww -z ${page}: status ${status}\n${out}${err}")
    endif()
  endif()
  if(MANDOC)
    execute_process(COMMAND ${MANDOC} -Tlint ${page}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
      message(FATAL_ERROR "mandoc -Tlint ${page}: status ${status}\n${out}${err}")
    endif()
  endif()
endfunction()

foreach(description ${SOURCE_DIR}/examples/wordcount/wordcount.qsp
                    ${SOURCE_DIR}/examples/codec/codec.qsp ${SOURCE_DIR}/examples/echod/echod.qsp
                    ${SOURCE_DIR}/src/tool/cmdline.qsp ${QSP_DESCRIPTION})
  get_filename_component(name ${description} NAME_WE)
  check_page(${name} ${description})
endforeach()
foreach(command man markdown completion lint diff json)
  check_page(qsp-${command} ${QSP_DESCRIPTION} --for-command=${command})
endforeach()

if(GROFF)
  # qsp's page lists its commands, each pointing at its own page.
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=80n ${WORK_DIR}/qsp.1
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "groff could not set qsp.1 (${status}): ${err}")
  endif()
  string(FIND "${text}" "\nCOMMANDS\n" commands)
  foreach(command man markdown completion lint diff json)
    string(FIND "${text}" "See qsp-${command}(1)." pointer)
    if(commands LESS 0 OR pointer LESS commands)
      message(FATAL_ERROR "qsp.1 does not list the command ${command} with its page:\n${text}")
    endif()
  endforeach()
endif()
