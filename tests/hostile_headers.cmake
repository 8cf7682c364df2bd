# Every header that the hostile cases leave must compile cleanly as C99 and
# as C++, with gcc and with clang, and with both branches of its long long
# fields.  The cases run once with their directories kept; each header found
# there is then compiled by every compiler given.
#
#   cmake -DRUNNER=<case_runner> -DTOOL=<quillet> -DCASES=<hostile.cases>
#         -DWORK=<scratch dir> [-DGCC=...] [-DCLANG=...] [-DGXX=...] [-DCLANGXX=...]
#         -P hostile_headers.cmake

cmake_minimum_required(VERSION 3.16)

foreach(required RUNNER TOOL CASES WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "hostile_headers.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QUILLET_CASES_KEEP=${WORK}
                        ${RUNNER} ${TOOL} ${CASES}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the cases failed:\n${output}${errors}")
endif()

# Headers are the files whose name holds ".h" (some cases choose odd
# extensions); the descriptions are not headers.
file(GLOB_RECURSE kept LIST_DIRECTORIES false ${WORK}/*)
# A name may end in a backslash, which would escape the list separator.
string(REPLACE "\\;" "@BACKSLASH@;" kept "${kept}")
set(headers)
foreach(file ${kept})
  string(REPLACE "@BACKSLASH@" "\\" file "${file}")
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "\\.h" AND NOT name MATCHES "\\.qsp$")
    list(APPEND headers "${file}")
  endif()
endforeach()
if(NOT headers)
  message(FATAL_ERROR "the cases left no header")
endif()

# A compiler that was not found comes as "...-NOTFOUND" or not at all.
set(compilers)
foreach(cc GCC CLANG)
  if(${cc} AND NOT ${cc} MATCHES "NOTFOUND$")
    list(APPEND compilers "${${cc}}|-std=c99|c")
  endif()
endforeach()
foreach(cxx GXX CLANGXX)
  if(${cxx} AND NOT ${cxx} MATCHES "NOTFOUND$")
    list(APPEND compilers "${${cxx}}|-std=c++11|c++")
  endif()
endforeach()
if(NOT compilers)
  message(FATAL_ERROR "no compiler to check the headers with")
endif()

set(count 0)
string(REPLACE "\\;" "@BACKSLASH@;" headers "${headers}")
foreach(header ${headers})
  string(REPLACE "@BACKSLASH@" "\\" header "${header}")
  foreach(compiler ${compilers})
    string(REPLACE "|" ";" compiler "${compiler}")
    list(GET compiler 0 program)
    list(GET compiler 1 standard)
    list(GET compiler 2 language)
    foreach(branch "" "-DHAVE_LONG_LONG")
      execute_process(COMMAND ${program} ${standard} -Wall -Wextra -pedantic -Werror
                              -fsyntax-only ${branch} -x ${language} "${header}"
                      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
      if(NOT result STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
        message(FATAL_ERROR "${program} ${standard} ${branch} on ${header}:\n${out}${err}")
      endif()
      math(EXPR count "${count} + 1")
    endforeach()
  endforeach()
endforeach()
list(LENGTH headers header_count)
message(STATUS "${header_count} headers compiled cleanly (${count} compilations)")
