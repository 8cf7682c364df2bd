# The word counter built by its own Makefile: make writes the parser with
# quillet's pattern rule, builds the program, and the program replays the
# example's session; a second make does nothing, and one after the
# description changed writes the parser again.
#
#   cmake -DMAKE=<make> -DQUILLET=<quillet> -DCC=<c compiler> -DEXAMPLE=<dir>
#         -DWORK=<dir> -DSESSION_RUNNER=<session.cmake> -P make_example.cmake
#
# Without GNU make the test is skipped (it prints QUILLET-TEST-SKIPPED).

cmake_minimum_required(VERSION 3.16)

foreach(required MAKE QUILLET CC EXAMPLE WORK SESSION_RUNNER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "make_example.cmake needs -D${required}=...")
  endif()
endforeach()

if(NOT MAKE OR NOT EXISTS "${MAKE}")
  message("QUILLET-TEST-SKIPPED: no make program")
  return()
endif()
execute_process(COMMAND "${MAKE}" --version OUTPUT_VARIABLE version ERROR_QUIET)
if(NOT version MATCHES "GNU Make")
  message("QUILLET-TEST-SKIPPED: ${MAKE} is not GNU make")
  return()
endif()

set(build "${WORK}/build")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(MAKE_DIRECTORY "${build}")
file(COPY "${EXAMPLE}/Makefile" "${EXAMPLE}/main.c" "${EXAMPLE}/wordcount.qsp"
     DESTINATION "${build}")

function(run_make out_var)
  # The jobserver of a make that runs this test is not ours.
  unset(ENV{MAKEFLAGS})
  unset(ENV{MFLAGS})
  execute_process(COMMAND "${MAKE}" "QUILLET=${QUILLET}" "CC=${CC}" ${ARGN}
                  WORKING_DIRECTORY "${build}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "make ${ARGN} failed (${status}):\n${output}")
  endif()
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

run_make(output)
foreach(file wordcount wordcount.h wordcount.c)
  if(NOT EXISTS "${build}/${file}")
    message(FATAL_ERROR "make left no ${file}:\n${output}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${build}/wordcount"
                        "-DSESSION=${EXAMPLE}/session.txt" "-DDATA=${EXAMPLE}"
                        "-DWORK=${WORK}/session" -P "${SESSION_RUNNER}"
                RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the program built by make does not replay the session")
endif()

run_make(output)
if(output MATCHES "--input=")
  message(FATAL_ERROR "make ran quillet again on an unchanged description:\n${output}")
endif()

# Make compares modification times: let the clock move on first.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(TOUCH "${build}/wordcount.qsp")
run_make(output)
if(NOT output MATCHES "--input=wordcount.qsp")
  message(FATAL_ERROR "make did not run quillet after the description changed:\n${output}")
endif()

# A description whose args statement renames the outputs fails with the
# rule's message instead of building with stale files.
file(APPEND "${build}/wordcount.qsp" "args \"--unamed-opts=FILE --file-name=other\"\n")
execute_process(COMMAND "${MAKE}" "QUILLET=${QUILLET}" "CC=${CC}"
                WORKING_DIRECTORY "${build}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(status STREQUAL "0" OR NOT output MATCHES "quillet wrote no wordcount.c and wordcount.h")
  message(FATAL_ERROR "make should fail when quillet writes other files (${status}):\n${output}")
endif()
