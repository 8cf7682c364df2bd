# Replays a recorded terminal session against a program and compares every
# output exactly:
#
#   cmake -DSESSION=<session.txt> -DPROGRAM=<program> -DDATA=<dir> -DWORK=<dir>
#         -P session.cmake
#
# WORK is emptied and gets a copy of the files of DATA; every command runs
# there, one after the other (a file left by one is seen by the next).  The
# program is found through PATH, so it is started, and names itself in its
# messages, by its bare name.
#
# Format of the session file:
#
#   # Comment lines and empty lines may stand before the first command.
#   $ wordcount --lines notes.txt         a command: the program's name (or
#                                         `cat`, which the runner does itself),
#                                         words split as the shell splits them,
#                                         `< FILE` for standard input
#   $ LC_ALL=C wordcount --help           NAME=VALUE words before the program
#                                         set its environment, as in the shell
#        3 notes.txt                      expected standard output, line by line
#   ! wordcount: cannot read x            expected standard error ("!" alone: an
#                                         empty line)
#   ? 1                                   expected exit status (0 when absent)
#
# A line of standard output that starts with "$", "!", "?" or "\" is written
# with one more "\" in front.  With QUILLET_UPDATE_GOLDENS=1 in the
# environment the session file is rewritten with the outputs of this run
# instead (only by hand, after review).

cmake_minimum_required(VERSION 3.16)

foreach(required SESSION PROGRAM DATA WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "session.cmake needs -D${required}=...")
  endif()
endforeach()

get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program_name "${PROGRAM}" NAME)
if(WIN32)
  set(ENV{PATH} "${program_dir};$ENV{PATH}")
else()
  set(ENV{PATH} "${program_dir}:$ENV{PATH}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB data_files LIST_DIRECTORIES true "${DATA}/*")
if(data_files)
  file(COPY ${data_files} DESTINATION "${WORK}")
endif()

# Lines of `text`, in `<prefix>_<n>` for n from 1 to `<prefix>_COUNT` (kept out
# of lists, which would lose semicolons and empty lines).
function(split_lines text prefix)
  set(n 0)
  while(NOT text STREQUAL "")
    math(EXPR n "${n} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(${prefix}_${n} "${text}" PARENT_SCOPE)
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      set(${prefix}_${n} "${line}" PARENT_SCOPE)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
  endwhile()
  set(${prefix}_COUNT ${n} PARENT_SCOPE)
endfunction()

# `text` as session lines: every line of it, escaped, with `mark` in front.
function(as_session_lines out_var text mark)
  set(result "")
  split_lines("${text}" part)
  set(n 0)
  while(n LESS part_COUNT)
    math(EXPR n "${n} + 1")
    set(line "${part_${n}}")
    if(mark STREQUAL "")
      if(line MATCHES "^[$!?\\]")
        set(line "\\${line}")
      endif()
      string(APPEND result "${line}\n")
    elseif(line STREQUAL "")
      string(APPEND result "${mark}\n")
    else()
      string(APPEND result "${mark} ${line}\n")
    endif()
  endwhile()
  if(NOT text STREQUAL "" AND NOT text MATCHES "\n$")
    string(APPEND result "[${mark}no line feed at the end]\n")
  endif()
  set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

file(READ "${SESSION}" session_text)
split_lines("${session_text}" line)

set(failures "")
set(rewritten "")
set(command "")

# Runs the pending command and compares its outputs with the expected ones.
macro(finish_command)
  if(NOT command STREQUAL "")
    separate_arguments(words UNIX_COMMAND "${command}")
    set(input_file "/dev/null")
    list(FIND words "<" redirect)
    if(redirect GREATER -1)
      math(EXPR after "${redirect} + 1")
      list(GET words ${after} input_file)
      list(REMOVE_AT words ${after} ${redirect})
      set(input_file "${WORK}/${input_file}")
    endif()
    # Assignments in front set the environment of the program alone.
    set(assignments "")
    set(first_word "")
    set(more_words "${words}")
    while(more_words)
      list(GET words 0 first_word)
      if(first_word MATCHES "^[A-Za-z_][A-Za-z0-9_]*=")
        list(APPEND assignments "${first_word}")
        list(REMOVE_AT words 0)
        set(first_word "")
        set(more_words "${words}")
      else()
        set(more_words "")
      endif()
    endwhile()
    if(first_word STREQUAL "cat" AND assignments STREQUAL "")
      list(REMOVE_AT words 0)
      set(out "")
      set(err "")
      set(status 0)
      foreach(file ${words})
        if(EXISTS "${WORK}/${file}")
          file(READ "${WORK}/${file}" content)
          string(APPEND out "${content}")
        else()
          string(APPEND err "cat: ${file}: No such file or directory\n")
          set(status 1)
        endif()
      endforeach()
    elseif(first_word STREQUAL program_name)
      if(assignments)
        list(INSERT words 0 "${CMAKE_COMMAND}" -E env ${assignments})
      endif()
      execute_process(COMMAND ${words}
                      WORKING_DIRECTORY "${WORK}"
                      INPUT_FILE "${input_file}"
                      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                      TIMEOUT 60)
    else()
      message(FATAL_ERROR "${SESSION}:${command_line}: a command runs ${program_name} or cat")
    endif()
    as_session_lines(actual "${out}" "")
    as_session_lines(actual_err "${err}" "!")
    string(APPEND actual "${actual_err}")
    if(NOT status STREQUAL "0")
      string(APPEND actual "? ${status}\n")
    endif()
    set(expected "${expected_out}${expected_err}")
    if(NOT expected_status STREQUAL "0")
      string(APPEND expected "? ${expected_status}\n")
    endif()
    if(NOT actual STREQUAL expected)
      string(APPEND failures
             "${SESSION}:${command_line}: $ ${command}\n"
             "--- expected\n${expected}--- actual\n${actual}\n")
    endif()
    string(APPEND rewritten "$ ${command}\n${actual}")
  endif()
endmacro()

set(n 0)
while(n LESS line_COUNT)
  math(EXPR n "${n} + 1")
  set(text "${line_${n}}")
  if(text MATCHES "^\\$ (.*)$")
    # Kept before finish_command, whose own matches replace CMAKE_MATCH_1.
    set(next_command "${CMAKE_MATCH_1}")
    finish_command()
    set(command "${next_command}")
    set(command_line ${n})
    set(expected_out "")
    set(expected_err "")
    set(expected_status 0)
  elseif(command STREQUAL "")
    if(NOT text STREQUAL "" AND NOT text MATCHES "^#")
      message(FATAL_ERROR "${SESSION}:${n}: only comments stand before the first command")
    endif()
    string(APPEND rewritten "${text}\n")
  elseif(text MATCHES "^!( (.*))?$")
    string(APPEND expected_err "${text}\n")
  elseif(text MATCHES "^\\? ([0-9]+)$")
    set(expected_status "${CMAKE_MATCH_1}")
  elseif(text MATCHES "^[$?]")
    message(FATAL_ERROR "${SESSION}:${n}: a line starting with $ or ? must be a command "
                        "(\"$ ...\") or a status (\"? N\"); escape output with \\")
  else()
    string(APPEND expected_out "${text}\n")
  endif()
endwhile()
finish_command()

if("$ENV{QUILLET_UPDATE_GOLDENS}" STREQUAL "1")
  file(WRITE "${SESSION}" "${rewritten}")
  message(STATUS "rewrote ${SESSION}")
elseif(NOT failures STREQUAL "")
  message("${failures}")
  message(FATAL_ERROR "the session differs from ${SESSION}")
endif()
