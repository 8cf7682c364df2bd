# The manual pages of the bundled examples and of quillet's own description,
# written by qsp, must pass groff and mandoc without a message.
# Arguments: -DQSP=<qsp> -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch>
file(MAKE_DIRECTORY ${WORK_DIR})
find_program(GROFF groff)
find_program(MANDOC mandoc)
if(NOT GROFF AND NOT MANDOC)
  message("skipped: neither groff nor mandoc is installed")
  return()
endif()
foreach(description examples/wordcount/wordcount.qsp examples/codec/codec.qsp
                    examples/echod/echod.qsp src/tool/cmdline.qsp)
  get_filename_component(name ${description} NAME_WE)
  set(page ${WORK_DIR}/${name}.1)
  execute_process(COMMAND ${QSP} man --date 2026-01-01 -o ${page} ${SOURCE_DIR}/${description}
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
