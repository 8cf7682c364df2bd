# A manual page as qsp writes it at build time (quillet.1, qsp.1): groff
# (-man -ww) and mandoc (-Tlint) report nothing on it, and man -l shows it
# with the program's name.  A checker that is not installed is left out;
# with none the test is skipped.
#
#   cmake -DPAGE=<program.1> -P manual.cmake

cmake_minimum_required(VERSION 3.16)

if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "no manual page ${PAGE}")
endif()
get_filename_component(program "${PAGE}" NAME_WE)

set(checked "")
find_program(groff groff)
if(groff)
  execute_process(COMMAND "${groff}" -man -ww -z "${PAGE}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT output STREQUAL "")
    message(FATAL_ERROR "groff -man -ww -z ${PAGE} (${status}):\n${output}")
  endif()
  list(APPEND checked groff)
endif()
find_program(mandoc mandoc)
if(mandoc)
  execute_process(COMMAND "${mandoc}" -Tlint "${PAGE}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT output STREQUAL "")
    message(FATAL_ERROR "mandoc -Tlint ${PAGE} (${status}):\n${output}")
  endif()
  list(APPEND checked mandoc)
endif()
find_program(man man)
if(man)
  set(ENV{MANPAGER} cat)
  set(ENV{PAGER} cat)
  set(ENV{MANWIDTH} 80)
  execute_process(COMMAND "${man}" -l "${PAGE}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT output MATCHES "${program}")
    message(FATAL_ERROR "man -l ${PAGE} (${status}):\n${output}${errors}")
  endif()
  list(APPEND checked man)
endif()
if(NOT checked)
  message("QUILLET-TEST-SKIPPED: neither groff, mandoc nor man is installed")
endif()
