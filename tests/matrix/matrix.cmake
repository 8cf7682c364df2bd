# One pass of the compile matrix over one case of cases.cmake:
#
#   cmake -DCASE=<name> -DPASS=<pass> -DTOOL=<quillet> -DMATRIX_DIR=<tests/matrix>
#         -DWORK=<scratch dir> [-DGCC=...] [-DGXX=...] [-DCLANG=...] [-DCLANGXX=...]
#         [-DVALGRIND=...] -P matrix.cmake
#
# Passes (README.md): gcc, clang (C90 where the case allows, C99, C11, C17),
# g++, clang++ (the sources as C++11 and C++17), gcc-analyzer,
# clang-analyzer, asan, valgrind, fortify.  A tool that is missing makes the
# pass print "skipped: ..." (the test's skip expression) and succeed.

cmake_minimum_required(VERSION 3.16)

foreach(required CASE PASS TOOL MATRIX_DIR WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "matrix.cmake needs -D${required}=...")
  endif()
endforeach()

# The case, from the table.
set(case_found FALSE)
macro(matrix_case name)
  if("${name}" STREQUAL "${CASE}")
    cmake_parse_arguments(m "" "QSP;HEADER;SOURCE;PARSER;STRUCT;CONFIG;STRING;NO_C89"
                          "ARGS;FILES;CFLAGS;ENV;RUNS" ${ARGN})
    set(case_found TRUE)
  endif()
endmacro()
include(${MATRIX_DIR}/cases.cmake)
if(NOT case_found)
  message(FATAL_ERROR "no case ${CASE} in cases.cmake")
endif()
if(NOT m_PARSER)
  set(m_PARSER cmdline_parser)
endif()
if(NOT m_STRUCT)
  set(m_STRUCT quillet_args_info)
endif()

# The tools of the pass; one not found is looked up on the PATH again.
function(need variable name)
  set(program "${${variable}}")
  if(NOT program OR program MATCHES "NOTFOUND$")
    find_program(program_${variable} ${name})
    set(program "${program_${variable}}")
  endif()
  if(NOT program OR program MATCHES "NOTFOUND$")
    message("skipped: ${name} not found")
    set(skip TRUE PARENT_SCOPE)
  endif()
  set(${variable} "${program}" PARENT_SCOPE)
endfunction()

set(skip FALSE)
if(PASS MATCHES "^(gcc|gcc-analyzer|asan|fortify)$")
  need(GCC gcc)
elseif(PASS STREQUAL "g++")
  need(GXX g++)
elseif(PASS MATCHES "^(clang|clang-analyzer)$")
  need(CLANG clang)
elseif(PASS STREQUAL "clang++")
  need(CLANGXX clang++)
elseif(PASS STREQUAL "valgrind")
  need(GCC gcc)
  need(VALGRIND valgrind)
else()
  message(FATAL_ERROR "unknown pass ${PASS}")
endif()
if(skip)
  return()
endif()

# The case's directory and its generated files.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(file ${m_FILES})
  file(COPY ${MATRIX_DIR}/${file} DESTINATION ${WORK})
endforeach()
foreach(output ${m_HEADER} ${m_SOURCE})
  get_filename_component(directory ${WORK}/${output} DIRECTORY)
  file(MAKE_DIRECTORY ${directory})
endforeach()
execute_process(COMMAND ${TOOL} -i ${MATRIX_DIR}/${m_QSP} ${m_ARGS}
                WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "quillet ${m_ARGS} failed (${status}):\n${out}${err}")
endif()

set(warnings -Wall -Wextra -pedantic -Wshadow -Wformat=2 -Wconversion -Wsign-conversion -Werror)
set(c_warnings ${warnings} -Wstrict-prototypes -Wmissing-prototypes)
set(defines "-DMATRIX_HEADER=\"${m_HEADER}\"" -DMATRIX_PARSER=${m_PARSER}
            -DMATRIX_STRUCT=${m_STRUCT} ${m_CFLAGS})
if(m_CONFIG)
  list(APPEND defines "-DMATRIX_CONFIG=\"${m_CONFIG}\"")
endif()
if(m_STRING)
  list(APPEND defines "-DMATRIX_STRING=\"${m_STRING}\"")
endif()

# Compiles the case into `program`: any output at all fails the pass.
function(build program)
  execute_process(COMMAND ${ARGN} ${defines} -I${WORK} ${MATRIX_DIR}/main.c ${WORK}/${m_SOURCE}
                          -o ${WORK}/${program}
                  WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} ... ${m_SOURCE}:\n${out}${err}")
  endif()
endfunction()

# Runs `program` on the case's command lines (only the first with `first`),
# each under the wrapper words that follow WRAP and with the case's
# environment variables and the run's own (its NAME=VALUE words before the
# arguments, as in a shell), and checks each exit status.
function(run program which)
  cmake_parse_arguments(r "" "" "WRAP" ${ARGN})
  set(runs ${m_RUNS})
  if(which STREQUAL "first")
    list(GET runs 0 runs)
  endif()
  foreach(line ${runs})
    separate_arguments(words UNIX_COMMAND "${line}")
    list(GET words 0 expected)
    list(REMOVE_AT words 0)
    set(run_env ${m_ENV})
    list(LENGTH words count)
    while(count GREATER 0)
      list(GET words 0 word)
      if(NOT word MATCHES "^[A-Za-z_][A-Za-z0-9_]*=")
        break()
      endif()
      list(APPEND run_env "${word}")
      list(REMOVE_AT words 0)
      list(LENGTH words count)
    endwhile()
    set(wrap ${r_WRAP})
    if(run_env)
      set(wrap ${CMAKE_COMMAND} -E env ${run_env} ${r_WRAP})
    endif()
    execute_process(COMMAND ${wrap} ${WORK}/${program} ${words}
                    WORKING_DIRECTORY ${WORK}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status STREQUAL expected OR err MATCHES "Sanitizer|runtime error:")
      message(FATAL_ERROR "${program} ${words}: status ${status}, expected ${expected}\n"
                          "stdout:\n${out}\nstderr:\n${err}")
    endif()
  endforeach()
endfunction()

if(PASS STREQUAL "gcc" OR PASS STREQUAL "clang")
  if(PASS STREQUAL "gcc")
    set(compiler ${GCC})
  else()
    set(compiler ${CLANG})
  endif()
  set(standards c99 c11 c17)
  if(m_NO_C89)
    message(STATUS "c89 left out: ${m_NO_C89}")
  else()
    list(INSERT standards 0 c89)
  endif()
  foreach(standard ${standards})
    # C90 and C99 get the long fallback of long long options, the others
    # long long itself.
    set(long_long "")
    if(standard STREQUAL "c11" OR standard STREQUAL "c17")
      set(long_long -DHAVE_LONG_LONG)
    endif()
    build(prog-${standard} ${compiler} -std=${standard} ${c_warnings} ${long_long} -x c)
    run(prog-${standard} first)
  endforeach()
  message(STATUS "${PASS}: ${standards} clean")
elseif(PASS STREQUAL "g++" OR PASS STREQUAL "clang++")
  if(PASS STREQUAL "g++")
    set(compiler ${GXX})
  else()
    set(compiler ${CLANGXX})
  endif()
  foreach(standard c++11 c++17)
    build(prog-${standard} ${compiler} -x c++ -std=${standard} ${warnings} -DHAVE_LONG_LONG)
    run(prog-${standard} first)
  endforeach()
  message(STATUS "${PASS}: c++11 c++17 clean")
elseif(PASS MATCHES "analyzer$")
  if(PASS STREQUAL "gcc-analyzer")
    set(command ${GCC} -std=c99 -fanalyzer -c -o /dev/null)
  else()
    set(command ${CLANG} --analyze -std=c99 -o /dev/null)
  endif()
  # The long fallback of long long options is the same code with another
  # type: one analysis, of the long long side, is enough.
  execute_process(COMMAND ${command} -DHAVE_LONG_LONG ${defines} -I${WORK} -x c ${WORK}/${m_SOURCE}
                  WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${PASS} on ${m_SOURCE}:\n${out}${err}")
  endif()
  message(STATUS "${PASS}: no finding")
elseif(PASS STREQUAL "asan")
  build(prog ${GCC} -std=c99 ${c_warnings} -DHAVE_LONG_LONG -g -O1 -fno-omit-frame-pointer
        -fsanitize=address,undefined -fno-sanitize-recover=all -x c)
  # A sanitizer report exits with 99, which no run expects.
  run(prog all WRAP ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=detect_leaks=1:exitcode=99"
                    "UBSAN_OPTIONS=print_stacktrace=1:exitcode=99")
  message(STATUS "asan: every run clean")
elseif(PASS STREQUAL "valgrind")
  build(prog ${GCC} -std=c99 ${c_warnings} -DHAVE_LONG_LONG -g -O0 -x c)
  # Valgrind's error status is 99: 1 is what a failing parse exits with.
  run(prog all WRAP ${VALGRIND} -q --leak-check=full --error-exitcode=99)
  message(STATUS "valgrind: every run clean")
elseif(PASS STREQUAL "fortify")
  build(prog ${GCC} -std=c99 ${c_warnings} -DHAVE_LONG_LONG -O2 -D_FORTIFY_SOURCE=2 -x c)
  run(prog all)
  message(STATUS "fortify: every run clean")
endif()
