# Helpers of the package tests: configuring and building projects with the
# generator and compilers of the build that runs the tests, running programs
# and checking what they print.  The scripts that include this file are run
# with
#
#   -DGENERATOR=... -DPLATFORM=... -DTOOLSET=... -DMAKE_PROGRAM=...
#   -DC_COMPILER=... -DCXX_COMPILER=... -DBUILD_TYPE=... -DCONFIG=...
#   -DSOURCE_DIR=<quillet's sources> -DBUILD_DIR=<quillet's build> -DWORK=<scratch>
#   -DMSGFMT=<gettext's msgfmt, or a false value without it>
#   -DTRANSLATED=<whether a translated program can be built: msgfmt and libintl>
#
# A script prints QUILLET-TEST-SKIPPED when what it needs is missing.

cmake_minimum_required(VERSION 3.16)

foreach(required GENERATOR C_COMPILER CXX_COMPILER SOURCE_DIR BUILD_DIR WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${required}=...")
  endif()
endforeach()

# A build started by make must not join the jobserver of the make that runs
# the tests; the builds here bring their own parallelism.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
unset(ENV{MAKELEVEL})
cmake_host_system_information(RESULT package_jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(NOT package_jobs GREATER 0)
  set(package_jobs 2)
endif()

set(package_config_args "")
if(CONFIG)
  set(package_config_args --config "${CONFIG}")
endif()

# Runs a command; with EXPECT_FAILURE it must fail, else succeed.  Its
# standard output and error, together, go to `out_var`.
function(package_run out_var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXPECT_FAILURE" "WORKING_DIRECTORY" "COMMAND")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY "${WORK}")
  endif()
  execute_process(COMMAND ${arg_COMMAND}
                  WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status
                  TIMEOUT 600)
  string(REPLACE ";" " " shown "${arg_COMMAND}")
  if(arg_EXPECT_FAILURE)
    if(status STREQUAL "0")
      message(FATAL_ERROR "this should have failed: ${shown}\n${output}")
    endif()
  elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR "failed (${status}): ${shown}\n${output}")
  endif()
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# Configures the project in `source` into `binary` with the test's generator
# and compilers; the other arguments go to cmake (EXPECT_FAILURE as above).
function(package_configure out_var source binary)
  set(expect "")
  set(extra ${ARGN})
  list(FIND extra EXPECT_FAILURE at)
  if(at GREATER -1)
    list(REMOVE_AT extra ${at})
    set(expect EXPECT_FAILURE)
  endif()
  set(command "${CMAKE_COMMAND}" -S "${source}" -B "${binary}" -G "${GENERATOR}"
              "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
  if(PLATFORM)
    list(APPEND command -A "${PLATFORM}")
  endif()
  if(TOOLSET)
    list(APPEND command -T "${TOOLSET}")
  endif()
  if(MAKE_PROGRAM)
    list(APPEND command "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
  if(BUILD_TYPE)
    list(APPEND command "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
  endif()
  package_run(output ${expect} COMMAND ${command} ${extra})
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# Builds `binary` (the other arguments go to cmake --build, such as
# --target x; EXPECT_FAILURE as above).
function(package_build out_var binary)
  set(expect "")
  set(extra ${ARGN})
  list(FIND extra EXPECT_FAILURE at)
  if(at GREATER -1)
    list(REMOVE_AT extra ${at})
    set(expect EXPECT_FAILURE)
  endif()
  package_run(output ${expect}
              COMMAND "${CMAKE_COMMAND}" --build "${binary}" ${package_config_args}
                      --parallel ${package_jobs} ${extra})
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# The path of a program built in `binary` (multi-config generators put it in
# a directory of its configuration).
function(package_program out_var binary name)
  foreach(candidate "${binary}/${name}" "${binary}/${CONFIG}/${name}"
                    "${binary}/${name}.exe" "${binary}/${CONFIG}/${name}.exe")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      set(${out_var} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no program ${name} was built in ${binary}")
endfunction()

# Runs a program with arguments; its standard output must be `expected`.
function(package_expect_output expected)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  RESULT_VARIABLE status TIMEOUT 60)
  string(REPLACE ";" " " shown "${ARGN}")
  if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT output STREQUAL expected)
    message(FATAL_ERROR "$ ${shown}\nstatus ${status}\n--- expected\n${expected}"
                        "--- output\n${output}--- errors\n${errors}")
  endif()
endfunction()

function(package_require text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
endfunction()

function(package_forbid text regex what)
  if(text MATCHES "${regex}")
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
endfunction()

function(package_require_files root)
  foreach(file ${ARGN})
    if(NOT EXISTS "${root}/${file}")
      message(FATAL_ERROR "missing: ${root}/${file}")
    endif()
  endforeach()
endfunction()

# File systems keep modification times to the second at worst: wait before
# touching a file that must be newer than files written just now.
function(package_touch)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
  foreach(file ${ARGN})
    file(TOUCH "${file}")
  endforeach()
endfunction()

# The PO template that the consumer's build writes (po/greet.pot): each
# reference names the description as qsp was given it in the description's
# folder, greet.qsp, with a line; msgfmt --check accepts it, when msgfmt is
# there to ask.
function(package_check_template build)
  set(pot "${build}/po/greet.pot")
  if(NOT EXISTS "${pot}")
    message(FATAL_ERROR "the build wrote no PO template ${pot}")
  endif()
  file(STRINGS "${pot}" references REGEX "^#: ")
  if(NOT references)
    message(FATAL_ERROR "the PO template ${pot} has no references to the description")
  endif()
  foreach(reference ${references})
    if(NOT reference MATCHES "^#: greet\\.qsp:[0-9]+$")
      message(FATAL_ERROR "${pot} has the reference '${reference}', not greet.qsp:LINE")
    endif()
  endforeach()
  if(MSGFMT)
    package_run(output COMMAND "${MSGFMT}" --check -o "${WORK}/greet-template.mo" "${pot}")
  endif()
endfunction()

# The consumer project, copied into `destination` so that it can be changed.
function(package_copy_consumer destination)
  file(REMOVE_RECURSE "${destination}")
  file(MAKE_DIRECTORY "${destination}")
  file(GLOB files "${SOURCE_DIR}/tests/consumer/*")
  file(COPY ${files} DESTINATION "${destination}")
endfunction()

# What the consumer's program greet prints for `greet --times=2 --shout World Moon`.
set(package_greeting "HELLO, WORLD!\nHELLO, WORLD!\nHELLO, MOON!\nHELLO, MOON!\n")
set(package_generating "Generating the parser greet_options.h and greet_options.c")
