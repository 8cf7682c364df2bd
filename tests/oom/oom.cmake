# One case of the out-of-memory test: generates the case's parser, builds it
# with every allocation going through alloc_fail.c (wrap_alloc.h,
# force-included) and runs the harness on the case's scenarios.
#
#   cmake -DCASE=<name> -DTOOL=<quillet> -DOOM_DIR=<tests/oom> -DWORK=<dir>
#         -DCC=<C compiler> [-DCFLAGS=...] [-DWRAP=<runner, e.g. valgrind ...>]
#         -P oom.cmake
#
# The case is read from cases.cmake (oom_case); a runner that is not
# installed makes the test print "skipped: ..." (its skip expression).

cmake_minimum_required(VERSION 3.16)

foreach(required CASE TOOL OOM_DIR WORK CC)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "oom.cmake needs -D${required}=...")
  endif()
endforeach()

set(case_found FALSE)
macro(oom_case name)
  if("${name}" STREQUAL "${CASE}")
    cmake_parse_arguments(c "" "QSP;SOURCE" "ARGS;FILES;SCENARIOS" ${ARGN})
    set(case_found TRUE)
  endif()
endmacro()
include(${OOM_DIR}/cases.cmake)
if(NOT case_found)
  message(FATAL_ERROR "no case ${CASE} in cases.cmake")
endif()

set(wrap "")
if(WRAP)
  separate_arguments(wrap UNIX_COMMAND "${WRAP}")
  list(GET wrap 0 runner)
  find_program(runner_path ${runner})
  if(NOT runner_path)
    message("skipped: ${runner} not found")
    return()
  endif()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(file ${c_FILES} ${c_SCENARIOS} ${CASE}.h)
  file(COPY ${OOM_DIR}/${file} DESTINATION ${WORK})
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status})")
  endif()
endfunction()

run("quillet" ${TOOL} -i ${OOM_DIR}/${c_QSP} ${c_ARGS})
separate_arguments(flags UNIX_COMMAND "${CFLAGS}")
set(warnings -Wall -Wextra -Werror)
run("the parser's build" ${CC} ${flags} ${warnings} -include ${OOM_DIR}/wrap_alloc.h
    -I${OOM_DIR} -c ${c_SOURCE} -o parser.o)
run("the harness's build" ${CC} ${flags} ${warnings} -I${OOM_DIR} -I${WORK}
    "-DOOM_CASE=\"${CASE}.h\"" ${OOM_DIR}/harness.c ${OOM_DIR}/alloc_fail.c parser.o -o harness)
execute_process(COMMAND ${wrap} ./harness ${c_SCENARIOS} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  # The parser's messages, and a sanitizer's or valgrind's report, went to
  # the harness's standard error.
  file(READ ${WORK}/harness-stderr.txt messages)
  string(LENGTH "${messages}" length)
  if(length GREATER 6000)
    math(EXPR from "${length} - 6000")
    string(SUBSTRING "${messages}" ${from} -1 messages)
  endif()
  message("the end of the harness's standard error:\n${messages}")
  message(FATAL_ERROR "the harness failed (${status})")
endif()
