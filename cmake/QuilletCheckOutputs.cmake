# The steps around one run of quillet for quillet_add_parser:
#
#   cmake -DQUILLET_STEP=clean -DQUILLET_HEADER=<h> -DQUILLET_SOURCE=<c> -P QuilletCheckOutputs.cmake
#   cmake -DQUILLET_STEP=check -DQUILLET_HEADER=<h> -DQUILLET_SOURCE=<c>
#         -DQUILLET_DESCRIPTION=<qsp> -P QuilletCheckOutputs.cmake
#
# `clean` removes the files of an earlier run, so that after the run `check`
# finds only what this run wrote; a file missing then fails the build.

cmake_minimum_required(VERSION 3.16)

foreach(required QUILLET_STEP QUILLET_HEADER QUILLET_SOURCE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "QuilletCheckOutputs.cmake needs -D${required}=...")
  endif()
endforeach()

if(QUILLET_STEP STREQUAL "clean")
  file(REMOVE "${QUILLET_HEADER}" "${QUILLET_SOURCE}")
elseif(QUILLET_STEP STREQUAL "check")
  set(missing "")
  foreach(file "${QUILLET_HEADER}" "${QUILLET_SOURCE}")
    if(NOT EXISTS "${file}")
      list(APPEND missing "${file}")
    endif()
  endforeach()
  if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR
      "quillet did not write\n  ${missing}\nfrom ${QUILLET_DESCRIPTION}.  "
      "Its args statement must not change the names, directories or "
      "extensions of the output files (--file-name, --output-dir, --header-output-dir, "
      "--src-output-dir, --c-extension, --header-extension) nor ask for a preview "
      "(--show-help, --show-full-help, --show-detailed-help, --show-version): "
      "quillet_add_parser names the files itself (give NAME to choose them).")
  endif()
else()
  message(FATAL_ERROR "QuilletCheckOutputs.cmake: unknown step '${QUILLET_STEP}'")
endif()
