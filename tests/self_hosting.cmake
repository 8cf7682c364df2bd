# quillet parses its own command line with the parser it generates from
# src/tool/cmdline.qsp.  The committed pair must be exactly what the freshly
# built tool writes by the one canonical command:
#
#   cd src/tool && exec -a quillet quillet -i cmdline.qsp -g
#
# (-g keeps the tool's version out of the file comment, so a new version
# does not force a regeneration).  With -DUPDATE=ON the pair in src/tool is
# rewritten instead of compared: the target regenerate-cmdline does that.
#
# Arguments: -DTOOL=<quillet> -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch>
cmake_minimum_required(VERSION 3.16)

set(tool_dir ${SOURCE_DIR}/src/tool)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${tool_dir}/cmdline.qsp DESTINATION ${WORK_DIR})

find_program(BASH bash REQUIRED)
execute_process(COMMAND ${BASH} -c "exec -a quillet \"$0\" -i cmdline.qsp -g" ${TOOL}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quillet failed on its own description (status ${status}):\n${output}")
endif()

foreach(name cmdline.h cmdline.c)
  if(UPDATE)
    file(COPY ${WORK_DIR}/${name} DESTINATION ${tool_dir})
    message(STATUS "wrote src/tool/${name}")
    continue()
  endif()
  file(READ ${WORK_DIR}/${name} generated)
  file(READ ${tool_dir}/${name} committed)
  if(NOT generated STREQUAL committed)
    message(FATAL_ERROR
            "src/tool/${name} needs to be regenerated: run the target regenerate-cmdline "
            "(cmake --build <build dir> --target regenerate-cmdline)")
  endif()
endforeach()
