# How quillet_add_parser and quillet_add_docs read quillet options: long
# names by unique prefix, short clusters, attached and separate arguments,
# the words skipped; the errors.  Run as `cmake -P tool_options.cmake`; an
# error case runs this script again with -DERROR_CASE=<n> and must fail with
# its message.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuilletFunctions.cmake)

# Each error case: the words (as a |-separated text) and the message part.
set(error_cases
    "--nonsense|quillet has no option '--nonsense'"
    "--show|quillet option '--show' is ambiguous"
    "--no-handle|is ambiguous"
    "--conf-parser=yes|'--conf-parser' takes no argument"
    "--func-name|'--func-name' needs an argument"
    "-lq|quillet has no option '-q'"
    "-lf|'-f' needs an argument")

if(DEFINED ERROR_CASE)
  list(GET error_cases ${ERROR_CASE} entry)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 words)
  string(REPLACE "," ";" words "${words}")
  _quillet_scan_tool_options(test scan ${words})
  return()
endif()

set(failures "")
# Checks the names found in `words` (a ,-separated text) against `names`.
function(check_names words names)
  string(REPLACE "," ";" word_list "${words}")
  _quillet_scan_tool_options(test scan ${word_list})
  string(REPLACE ";" "," found "${scan_NAMES}")
  if(NOT found STREQUAL names)
    set(failures "${failures}\n  ${words}: found '${found}', expected '${names}'" PARENT_SCOPE)
  endif()
endfunction()

check_names("--conf-parser" "conf-parser")
check_names("--conf" "conf-parser")
check_names("--func-name=p,--unamed-opts" "func-name,unamed-opts")
check_names("--func-name,p,--unamed-opts" "func-name,unamed-opts")
check_names("--show-required" "show-required")
check_names("--show-r=x" "show-required")
check_names("--show-help" "show-help")
check_names("--no-help" "no-help")
check_names("-lCS" "long-help,conf-parser,string-parser")
check_names("-lfname,-F,out" "long-help,func-name,file-name")
check_names("-uFILE" "unamed-opts")
check_names("-u,FILE" "unamed-opts")
check_names("word,--long-help,-,--,--file-name=x" "long-help")
check_names("-i,-F" "input")

# What reaches qsp: the options kept, each written out in full.
function(check_selected words keep expected)
  string(REPLACE "," ";" word_list "${words}")
  _quillet_select_tool_options(test selected "${keep}" ${word_list})
  string(REPLACE ";" "," selected "${selected}")
  if(NOT selected STREQUAL expected)
    set(failures "${failures}\n  ${words}: selected '${selected}', expected '${expected}'" PARENT_SCOPE)
  endif()
endfunction()

set(model "default-optional;no-help;no-version;show-required;strict-hidden;unamed-opts")
check_selected("--conf-parser,--unamed-opts=FILE,--func-name,p,--no-help" "${model}"
               "--unamed-opts=FILE,--no-help")
check_selected("-Cu,-lfp,--strict,--show-required" "${model}"
               "--unamed-opts,--strict-hidden,--show-required")
check_selected("-uNAME,-l,--show-r=(req),--unamed-opts=" "${model}"
               "--unamed-opts=NAME,--show-required=(req),--unamed-opts=")
check_selected("--set-package,x,--default-optional" "${model}" "--default-optional")

set(index 0)
foreach(entry ${error_cases})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 1 message)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DERROR_CASE=${index} -P "${CMAKE_CURRENT_LIST_FILE}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  string(REPLACE "\n" " " output "${output}")
  string(REGEX REPLACE " +" " " output "${output}")
  string(FIND "${output}" "${message}" at)
  if(status STREQUAL "0" OR at EQUAL -1)
    list(GET entry 0 words)
    set(failures "${failures}\n  ${words}: status ${status}, expected an error with \"${message}\":\n${output}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quillet options read wrongly:${failures}")
endif()
