# The tool's own help must be what its description src/tool/cmdline.qsp says: the
# help preview of that description, after its version line, is compared with
# the tool's --help (and --detailed-help) output between its version line and
# the closing maintainer block (an empty line and the maintainer line).
#
#   cmake -DTOOL=<quillet> -DSOURCE_DIR=<source dir> -DVERSION=<version>
#         -P self_description.cmake

cmake_minimum_required(VERSION 3.16)

foreach(required TOOL SOURCE_DIR VERSION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "self_description.cmake needs -D${required}=...")
  endif()
endforeach()

# Runs the tool with the given arguments; its standard output goes to
# `out_var`, and anything but a clean exit fails the test.
function(run_tool out_var)
  execute_process(COMMAND ${TOOL} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "quillet ${ARGN}: status ${status}\n${errors}")
  endif()
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# Removes the last complete line of `text` (which must end with a line feed)
# and returns that line in `line_var`.
function(pop_last_line text_var line_var)
  set(text "${${text_var}}")
  string(LENGTH "${text}" length)
  if(length EQUAL 0)
    message(FATAL_ERROR "no line left to remove")
  endif()
  math(EXPR last "${length} - 1")
  string(SUBSTRING "${text}" ${last} 1 ending)
  if(NOT ending STREQUAL "\n")
    message(FATAL_ERROR "output does not end with a line feed")
  endif()
  string(SUBSTRING "${text}" 0 ${last} text)
  string(FIND "${text}" "\n" end REVERSE)
  math(EXPR start "${end} + 1")
  string(SUBSTRING "${text}" ${start} -1 line)
  string(SUBSTRING "${text}" 0 ${start} text)
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${line_var} "${line}" PARENT_SCOPE)
endfunction()

# Takes the first line off `text_var` into `line_var`; "<end of output>"
# when nothing is left.
function(next_line text_var line_var)
  set(text "${${text_var}}")
  string(FIND "${text}" "\n" end)
  if(text STREQUAL "")
    set(line "<end of output>")
  elseif(end EQUAL -1)
    set(line "${text}")
    set(text "")
  else()
    string(SUBSTRING "${text}" 0 ${end} line)
    math(EXPR rest_start "${end} + 1")
    string(SUBSTRING "${text}" ${rest_start} -1 text)
  endif()
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${line_var} "${line}" PARENT_SCOPE)
endfunction()

# Fails with the number and both versions of the first line that differs.
function(compare_lines what expected actual)
  if(expected STREQUAL actual)
    return()
  endif()
  set(number 1)
  while(TRUE)
    next_line(expected expected_line)
    next_line(actual actual_line)
    if(NOT expected_line STREQUAL actual_line OR
       (expected STREQUAL "" AND actual STREQUAL ""))
      break()
    endif()
    math(EXPR number "${number} + 1")
  endwhile()
  message(FATAL_ERROR "${what}: first difference at line ${number} after the version line\n"
                      "  tool's own help:            [${expected_line}]\n"
                      "  preview of src/tool/cmdline.qsp: [${actual_line}]")
endfunction()

foreach(view help detailed-help)
  run_tool(own --${view})
  run_tool(preview -i ${SOURCE_DIR}/src/tool/cmdline.qsp --set-package quillet
           --set-version ${VERSION} --show-${view})

  next_line(preview preview_version)
  if(NOT preview_version STREQUAL "quillet ${VERSION}")
    message(FATAL_ERROR "--show-${view}: version line [${preview_version}]")
  endif()

  next_line(own own_version)
  string(LENGTH "${own_version}" own_length)
  string(LENGTH " ${VERSION}" suffix_length)
  math(EXPR suffix_start "${own_length} - ${suffix_length}")
  if(suffix_start LESS 0)
    set(suffix_start 0)
  endif()
  string(SUBSTRING "${own_version}" ${suffix_start} -1 own_suffix)
  if(NOT own_suffix STREQUAL " ${VERSION}")
    message(FATAL_ERROR "--${view}: version line [${own_version}] is not of version ${VERSION}")
  endif()
  pop_last_line(own maintainer)
  pop_last_line(own separator)
  if(NOT separator STREQUAL "" OR NOT maintainer MATCHES "^Report bugs to ")
    message(FATAL_ERROR "--${view}: no closing maintainer block, got\n"
                        "[${separator}]\n[${maintainer}]")
  endif()

  compare_lines("--${view} against --show-${view}" "${own}" "${preview}")
endforeach()
