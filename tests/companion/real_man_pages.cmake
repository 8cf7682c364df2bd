# The manual pages of the bundled examples and of quillet's and qsp's own
# descriptions, written by qsp, must pass groff and mandoc without a
# message.  In qsp's page, set by groff, the indented command list of its
# description stays indented where its lines wrap.
# Arguments: -DQSP=<qsp> -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch>
#            -DQSP_DESCRIPTION=<qsp's own description, as configured>
file(MAKE_DIRECTORY ${WORK_DIR})
find_program(GROFF groff)
find_program(MANDOC mandoc)
if(NOT GROFF AND NOT MANDOC)
  message("skipped: neither groff nor mandoc is installed")
  return()
endif()
foreach(description ${SOURCE_DIR}/examples/wordcount/wordcount.qsp
                    ${SOURCE_DIR}/examples/codec/codec.qsp ${SOURCE_DIR}/examples/echod/echod.qsp
                    ${SOURCE_DIR}/src/tool/cmdline.qsp ${QSP_DESCRIPTION})
  get_filename_component(name ${description} NAME_WE)
  set(page ${WORK_DIR}/${name}.1)
  execute_process(COMMAND ${QSP} man --date 2026-01-01 -o ${page} ${description}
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
endforeach()

if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=80n ${WORK_DIR}/qsp.1
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
  string(FIND "${text}" "makes of it:" start)
  string(FIND "${text}" "\"qsp COMMAND --help\"" end)
  if(NOT status EQUAL 0 OR start LESS 0 OR end LESS start)
    message(FATAL_ERROR "groff could not set qsp.1 (${status}): ${err}")
  endif()
  math(EXPR start "${start} + 13")
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${text}" ${start} ${length} list)
  string(REGEX REPLACE "\n[ ]*$" "" list "${list}")
  string(REPLACE "\n" ";" lines "${list}")
  foreach(line IN LISTS lines)
    if(NOT line STREQUAL "" AND NOT line MATCHES "^         [^ ]")
      message(FATAL_ERROR "qsp.1: a line of the command list left its margin:\n${list}")
    endif()
  endforeach()
endif()
