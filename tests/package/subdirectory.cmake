# The consumer project with quillet's source tree inside it: with
# add_subdirectory, quillet is built first, the parser is generated with it
# and regenerated when the description or the tool changes, and quillet
# brings no tests, examples or install rules into the project.  With
# FETCHCONTENT=ON the tree comes through FetchContent, which adds it the same
# way: the project is only configured (the consumer's CMakeLists.txt checks
# what quillet brings).  (Arguments: see common.cmake.)

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(consumer "${WORK}/consumer")
set(build "${WORK}/build")
package_copy_consumer("${consumer}")

set(how "")
if(FETCHCONTENT)
  set(how -DCONSUMER_FETCHCONTENT=ON)
endif()
package_configure(output "${consumer}" "${build}" "-DQUILLET_SOURCE_DIR=${SOURCE_DIR}" ${how}
                  "-DCMAKE_INSTALL_PREFIX=${WORK}/prefix")
if(FETCHCONTENT)
  return()
endif()
package_build(output "${build}")
package_require("${output}" "${package_generating}" "the first build generated no parser")
package_program(greet "${build}" greet)
package_expect_output("${package_greeting}" "${greet}" --times=2 --shout World Moon)
package_check_template("${build}")

package_build(output "${build}")
package_forbid("${output}" "${package_generating}" "a build with nothing changed generated the parser again")

package_touch("${consumer}/greet.qsp")
package_build(output "${build}")
package_require("${output}" "${package_generating}" "touching the description did not regenerate the parser")

# The tool built here is newer: the parser follows it.
package_program(quillet "${build}/quillet/src" quillet)
package_touch("${quillet}")
package_build(output "${build}")
package_require("${output}" "${package_generating}" "a newer quillet did not regenerate the parser")

# Installing the project installs its program, not quillet.
package_run(output COMMAND "${CMAKE_COMMAND}" --install "${build}" ${package_config_args})
package_require_files("${WORK}/prefix" bin/greet share/man/man1/vcs.1)
foreach(foreign bin/quillet lib/cmake/quillet share/doc/quillet)
  if(EXISTS "${WORK}/prefix/${foreign}")
    message(FATAL_ERROR "installing the consumer installed quillet's ${foreign}")
  endif()
endforeach()
