# CPack makes a Debian package of the build; dpkg-deb lists the installed
# files in it, its control fields name quillet 1.0, and the quillet it holds
# runs.  Without dpkg-deb the test is skipped.  (Arguments: see common.cmake;
# CPACK=<cpack>, VERSION=<project version>.)

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

find_program(dpkg_deb dpkg-deb)
if(NOT dpkg_deb)
  message("QUILLET-TEST-SKIPPED: no dpkg-deb")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(cpack_command "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}")
if(CONFIG)
  list(APPEND cpack_command -C "${CONFIG}")
endif()
package_run(output COMMAND ${cpack_command})
file(GLOB packages "${WORK}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} Debian packages:\n${output}")
endif()

package_run(contents COMMAND "${dpkg_deb}" -c ${packages})
set(expected
    usr/bin/quillet
    usr/lib/cmake/quillet/quilletConfig.cmake
    usr/lib/cmake/quillet/quilletConfigVersion.cmake
    usr/lib/cmake/quillet/quilletTargets.cmake
    usr/lib/cmake/quillet/QuilletFunctions.cmake
    usr/share/doc/quillet/README.md
    usr/share/doc/quillet/examples/wordcount/wordcount.qsp
    usr/share/doc/quillet/examples/codec/codec.qsp
    usr/share/doc/quillet/examples/echod/echod.qsp
    usr/share/doc/quillet/examples/todo/todo.qsp
    usr/bin/qsp
    usr/share/man/man1/quillet.1
    usr/share/man/man1/qsp.1
    usr/share/bash-completion/completions/quillet
    usr/share/zsh/site-functions/_quillet
    usr/share/fish/vendor_completions.d/quillet.fish
    usr/share/bash-completion/completions/qsp
    usr/share/zsh/site-functions/_qsp
    usr/share/fish/vendor_completions.d/qsp.fish)
foreach(file ${expected})
  string(REPLACE "." "\\." pattern "${file}")
  package_require("${contents}" " \\./${pattern}\n" "the package holds no ${file}")
endforeach()

package_run(fields COMMAND "${dpkg_deb}" --field ${packages} Package Version)
package_require("${fields}" "^Package: quillet\nVersion: ${VERSION}\n$" "unexpected control fields")

package_run(output COMMAND "${dpkg_deb}" -x ${packages} "${WORK}/root")
package_run(output COMMAND "${WORK}/root/usr/bin/quillet" --version)
package_require("${output}" "^Vant quillet ${VERSION}\n" "the packaged quillet does not run")
