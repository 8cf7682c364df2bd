# What a unit of a library can include: compiled with the library's own
# include path, a unit that names the headers of REACHED builds, and one that
# names BARRED as well fails because BARRED is not found.  The first compile
# shows that the second fails for no other reason.
#
# Arguments: -DCOMPILER=<C++ compiler> -DINCLUDES=<the library's include
# directories, |-separated> -DREACHED=<headers, |-separated> -DBARRED=<header>
# -DWORK_DIR=<scratch>
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" reached "${REACHED}")
set(flags -std=c++17 -fsyntax-only)
foreach(directory ${includes})
  list(APPEND flags "-I${directory}")
endforeach()

set(text "")
foreach(header ${reached})
  string(APPEND text "#include \"${header}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/reached.cpp "${text}")
file(WRITE ${WORK_DIR}/barred.cpp "${text}#include \"${BARRED}\"\n")

execute_process(COMMAND ${COMPILER} ${flags} reached.cpp WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a unit that includes ${REACHED} does not build:\n${output}")
endif()

execute_process(COMMAND ${COMPILER} ${flags} barred.cpp WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
# gcc: "tool/cmdline.h: No such file or directory"; clang: "'tool/cmdline.h'
# file not found".
string(REPLACE "." "\\." barred_pattern "${BARRED}")
if(status EQUAL 0)
  message(FATAL_ERROR "a unit that includes ${BARRED} builds: the include path reaches it")
elseif(NOT output MATCHES "${barred_pattern}'?:? (No such file|file not found)")
  message(FATAL_ERROR "a unit that includes ${BARRED} fails for another reason:\n${output}")
endif()
