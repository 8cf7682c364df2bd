# What `cmake --install` puts where, and the Debian package that CPack makes
# of the same files:
#
#   bin/                      quillet and qsp
#   lib/cmake/quillet/        the CMake package: quillet::quillet, quillet::qsp,
#                             quillet_add_parser, quillet_add_docs
#   share/doc/quillet/        README.md, the manual (docs/*.md), the examples
#   share/man/man1/, share/bash-completion/completions/, share/zsh/site-functions/,
#   share/fish/vendor_completions.d/
#                             quillet's and qsp's manual pages and completion
#                             scripts, written by qsp at build time

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUILLET_INSTALL_CMAKEDIR "lib/cmake/quillet" CACHE STRING
    "Directory of quillet's CMake package files, below the install prefix")

install(TARGETS quillet qsp EXPORT quilletTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT quilletTargets NAMESPACE quillet:: DESTINATION ${QUILLET_INSTALL_CMAKEDIR})

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/quilletConfig.cmake.in
  ${PROJECT_BINARY_DIR}/quilletConfig.cmake
  INSTALL_DESTINATION ${QUILLET_INSTALL_CMAKEDIR}
  NO_SET_AND_CHECK_MACRO)
# The package holds programs only, so a project of any word size may use it.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/quilletConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion
  ARCH_INDEPENDENT)
install(FILES
          ${PROJECT_BINARY_DIR}/quilletConfig.cmake
          ${PROJECT_BINARY_DIR}/quilletConfigVersion.cmake
          ${PROJECT_SOURCE_DIR}/cmake/QuilletFunctions.cmake
          ${PROJECT_SOURCE_DIR}/cmake/QuilletCheckOutputs.cmake
          ${PROJECT_SOURCE_DIR}/cmake/QuilletManPages.cmake
        DESTINATION ${QUILLET_INSTALL_CMAKEDIR})

# The manual and the examples, each example a project of its own that builds
# against the installed package.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.md")
foreach(example ${QUILLET_EXAMPLES})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/${example}
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
          PATTERN ".gitignore" EXCLUDE PATTERN "*.o" EXCLUDE)
endforeach()

# quillet's own manual page and completion scripts, from the description of
# its command line, so that they always list the options the tool has.
quillet_add_docs(quillet ${PROJECT_SOURCE_DIR}/src/tool/cmdline.qsp
                 MAN MAN_OPTIONS "--source=quillet ${PROJECT_VERSION}"
                 MAN_NAME "generate a C command-line parser from an option description"
                 MAN_INCLUDE ${PROJECT_SOURCE_DIR}/docs/man/quillet.sections
                 COMPLETIONS bash zsh fish)
# qsp's manual pages (its own and one per command) and its completion
# scripts, from the description its parser is generated from.
quillet_add_docs(qsp ${PROJECT_BINARY_DIR}/src/qsp/generated/qsp.qsp
                 MAN MAN_OPTIONS "--source=quillet ${PROJECT_VERSION}"
                 MAN_NAME "write manual pages, completions and reports from a quillet description"
                 MAN_INCLUDE ${PROJECT_SOURCE_DIR}/docs/man/qsp.sections
                 COMPLETIONS bash zsh fish)

if(QUILLET_IS_TOP_LEVEL)
  set(CPACK_PACKAGE_NAME quillet)
  set(CPACK_PACKAGE_VENDOR "the Vant quillet developers")
  set(CPACK_PACKAGE_CONTACT "the quillet maintainers <quillet-bugs@example.org>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "command-line parser generator for C programs")
  set(CPACK_PACKAGE_DESCRIPTION
      "quillet reads a description of a program's options (a .qsp file) and\nwrites a C header and source that parse the program's command line with\ngetopt_long, check every option and print help and version texts.  The\nCMake package gives quillet_add_parser, which writes them at build time.")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillet.vant.example/")
  if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  # The libraries the programs link (the C and C++ run times) become the
  # package's dependencies when dpkg-shlibdeps is there to find them.
  find_program(QUILLET_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(QUILLET_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
  include(CPack)
endif()
