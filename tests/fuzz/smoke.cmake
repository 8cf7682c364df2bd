# Fuzz smoke: every fuzz target runs for a few seconds on its seed corpus,
# so that the targets keep building and the seeds keep passing.
#
#   cmake -DSOURCE_DIR=<project> -DWORK=<scratch dir> [-DFUZZ_BIN_DIR=<dir>]
#         [-DSECONDS=3] [-DJOBS=2] -P smoke.cmake
#
# With FUZZ_BIN_DIR (a build with -DQUILLET_FUZZ=ON) the targets found
# there run.  Without it the targets are built first, in WORK/build, with
# clang and -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON (kept between runs, so
# a later run only rebuilds what changed).  When clang or its fuzzer runtime
# is missing, the script prints "skipped: ..." (the test's skip expression).

cmake_minimum_required(VERSION 3.16)

foreach(required SOURCE_DIR WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "smoke.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT SECONDS)
  set(SECONDS 3)
endif()
if(NOT JOBS)
  set(JOBS 2)
endif()
set(targets reader argv config string)
file(MAKE_DIRECTORY ${WORK})

if(NOT FUZZ_BIN_DIR)
  find_program(clang clang)
  find_program(clangxx clang++)
  if(NOT clang OR NOT clangxx)
    message("skipped: clang and clang++ are needed for the fuzz targets")
    return()
  endif()
  # The fuzzer runtime ships apart from clang on some systems.
  file(WRITE ${WORK}/probe.c
       "int LLVMFuzzerTestOneInput (const unsigned char *d, unsigned long n);\n"
       "int LLVMFuzzerTestOneInput (const unsigned char *d, unsigned long n)\n"
       "{ (void) d; (void) n; return 0; }\n")
  execute_process(COMMAND ${clang} -fsanitize=fuzzer,address,undefined ${WORK}/probe.c
                          -o ${WORK}/probe
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status STREQUAL "0")
    message("skipped: clang's fuzzer runtime (libFuzzer) is not available")
    return()
  endif()

  set(build ${WORK}/build)
  if(NOT EXISTS ${build}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build}
                            -DCMAKE_BUILD_TYPE=RelWithDebInfo
                            -DCMAKE_C_COMPILER=${clang} -DCMAKE_CXX_COMPILER=${clangxx}
                            -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON -DBUILD_TESTING=OFF
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      file(REMOVE_RECURSE ${build})
      message(FATAL_ERROR "configuring the fuzz build failed:\n${out}${err}")
    endif()
  endif()
  set(fuzz_targets)
  foreach(target ${targets})
    list(APPEND fuzz_targets fuzz_${target})
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --parallel ${JOBS}
                          --target ${fuzz_targets}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "building the fuzz targets failed:\n${out}${err}")
  endif()
  set(FUZZ_BIN_DIR ${build}/tests/fuzz)
endif()

foreach(target ${targets})
  set(fuzzer ${FUZZ_BIN_DIR}/fuzz_${target})
  if(NOT EXISTS ${fuzzer})
    message(FATAL_ERROR "no fuzz target ${fuzzer}")
  endif()
  # New inputs go to a scratch corpus; the seeds are only read.
  set(corpus ${WORK}/corpus-${target})
  file(REMOVE_RECURSE ${corpus})
  file(MAKE_DIRECTORY ${corpus})
  execute_process(COMMAND ${fuzzer} ${corpus} ${SOURCE_DIR}/tests/fuzz/seeds/${target}
                          -max_total_time=${SECONDS} -close_fd_mask=3 -print_final_stats=1
                          -artifact_prefix=${WORK}/crash-${target}-
                  WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" executed "${err}")
  string(REGEX REPLACE ".*: *" "" executed "${executed}")
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "fuzz_${target} failed (${status}):\n${err}")
  endif()
  message(STATUS "fuzz_${target}: ${executed} runs in ${SECONDS} s, no failure")
endforeach()
