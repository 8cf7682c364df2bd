# Build-time generation of command-line parsers (and, with qsp, of manual
# pages and completion scripts) from quillet descriptions.
#
#   quillet_add_parser(<target> <file.qsp> [NAME <base>] [OPTIONS <tool options>...])
#
# At build time, whenever the description or the quillet program changes,
# quillet writes <base>.h and <base>.c (<base>: the description's file name
# without its last extension, unless NAME gives it) into the current binary
# directory; the source joins <target>'s sources and the directory its
# private include path.  OPTIONS are passed to quillet as they are
# (--conf-parser, --func-name=..., --unamed-opts=FILE, ...).  The input, the
# output names, directories and extensions, and the help, version and preview
# options are set by the function itself and may not appear there.  A run
# that leaves either file unwritten (an args statement in the description
# that renames the outputs or asks for a preview) fails the build.  quillet
# runs in the description's directory with paths relative to it, so that
# the generated files hold no absolute path.
#
#   quillet_add_docs(<target> <file.qsp> [MAN] [SECTION <n>]
#                    [MAN_OPTIONS <qsp man options>...]
#                    [MAN_NAME <text>] [MAN_INCLUDE <file>]
#                    [COMPLETIONS <shell>...]
#                    [SUBCOMMANDS <name> <command.qsp>...] [POT <file>]
#                    [NAME <program>] [OPTIONS <tool options>...])
#
# With the companion program qsp installed beside quillet (the target
# quillet::qsp), writes the program's manual page <program>.<n> (MAN; section
# 1 unless SECTION gives it) and its completion scripts for the shells named
# (bash, zsh, fish) at build time, in the target <program>_docs that every
# build makes, and installs them where man and the shells look.  <program> is <target>'s output name
# unless NAME gives it.  For a description with commands, MAN also writes
# and installs the page <program>-<command>.<n> of each command: the
# commands are read from `qsp json` when the pages are written, so that a
# command added to the description gets its page at the next build.
# MAN_OPTIONS go to `qsp man` as they are, for every page (--date,
# --source, --manual, --all, --exit-status); MAN_NAME (the NAME line's
# short description, --name) and MAN_INCLUDE (a file of sections to add,
# --include; a dependency of the page) are for the program's page only.
# SUBCOMMANDS, pairs of a command's name and
# the description of its options, make the completions those of a program
# that takes one of these commands after its own options.  POT writes the
# PO template of the texts the parser prints (`qsp pot`) into <file>
# (relative to the current binary directory), in the same target; qsp runs
# in the description's directory and is given its bare name, so that the
# template's references name no path of this machine.  OPTIONS take
# the same list as quillet_add_parser:
# the options among them that change what the description means
# (--default-optional, --no-help, --no-version, --show-required,
# --strict-hidden, --unamed-opts) reach qsp, so that the manual describes
# the command line the parser accepts.  Without qsp the function only says
# so and does nothing else.

# The functions keep the policies of CMake 3.16 whatever the including
# project asks for (a function runs with the policies of its definition).
cmake_policy(PUSH)
cmake_policy(VERSION 3.16)

set_property(GLOBAL PROPERTY _QUILLET_MODULE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# quillet's own options: long name, short name and argument (0 none,
# 1 required, 2 optional).  A copy of the table of the tool's description
# (src/tool/cmdline.qsp), since the options are checked at configure time,
# before the tool is built; the test CMakeOptionTable keeps the two equal.
function(_quillet_tool_option_table out_var)
  set(${out_var}
      "help|h|0" "detailed-help||0" "version|V|0" "input|i|1" "func-name|f|1"
      "arg-struct-name|a|1" "file-name|F|1" "output-dir||1" "header-output-dir||1"
      "src-output-dir||1" "c-extension|c|1" "header-extension|H|1" "long-help|l|0"
      "default-optional||0" "unamed-opts|u|2" "conf-parser|C|0" "string-parser|S|0"
      "include-getopt|G|0" "no-handle-help|n|0" "no-help||0" "no-handle-version|N|0"
      "no-version||0" "no-handle-error|e|0" "show-required||2" "strict-hidden||0"
      "gen-version|g|0" "set-package||1" "set-version||1" "show-help||0"
      "show-full-help||0" "show-detailed-help||0" "show-version||0"
      PARENT_SCOPE)
endfunction()

# Reads `words` as quillet would read them on its command line (long names by
# unique prefix, short options in clusters, arguments attached or in the next
# word) and returns the long names of the options found, in order, in
# `<prefix>_NAMES`; for the n-th option (from 0) `<prefix>_ARG_<n>` holds its
# argument, when it has one (`<prefix>_HAS_ARG_<n>` is then true).  Words
# that are no options are skipped, as quillet skips them; an unknown or
# ambiguous option, or an argument where none is allowed, stops the
# configuration with a message that names `caller`.
function(_quillet_scan_tool_options caller prefix)
  _quillet_tool_option_table(table)
  set(words ${ARGN})
  list(LENGTH words count)
  set(names "")
  set(found_count 0)
  set(index 0)
  while(index LESS count)
    list(GET words ${index} word)
    math(EXPR index "${index} + 1")
    if(word STREQUAL "--")
      break()
    elseif(word MATCHES "^--([^=]*)(=(.*))?$")
      set(given "${CMAKE_MATCH_1}")
      set(has_arg OFF)
      if(CMAKE_MATCH_2)
        set(has_arg ON)
      endif()
      set(argument "${CMAKE_MATCH_3}")
      string(LENGTH "${given}" given_length)
      set(exact "")
      set(matches "")
      foreach(entry ${table})
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 long)
        list(GET entry 2 kind)
        string(SUBSTRING "${long}" 0 ${given_length} head)
        if(long STREQUAL given)
          set(exact "${long}|${kind}")
        elseif(given_length GREATER 0 AND head STREQUAL given)
          list(APPEND matches "${long}|${kind}")
        endif()
      endforeach()
      list(LENGTH matches match_count)
      if(exact)
        set(found "${exact}")
      elseif(match_count EQUAL 1)
        set(found "${matches}")
      elseif(match_count EQUAL 0)
        message(FATAL_ERROR "${caller}: quillet has no option '--${given}'")
      else()
        string(REGEX REPLACE "\\|[0-9]" "" candidates "${matches}")
        string(REPLACE ";" ", --" candidates "${candidates}")
        message(FATAL_ERROR "${caller}: quillet option '--${given}' is ambiguous (--${candidates})")
      endif()
      string(REPLACE "|" ";" found "${found}")
      list(GET found 0 long)
      list(GET found 1 kind)
      if(kind STREQUAL "0" AND has_arg)
        message(FATAL_ERROR "${caller}: quillet option '--${long}' takes no argument")
      endif()
      if(kind STREQUAL "1" AND NOT has_arg)
        if(NOT index LESS count)
          message(FATAL_ERROR "${caller}: quillet option '--${long}' needs an argument")
        endif()
        list(GET words ${index} argument)
        set(has_arg ON)
        math(EXPR index "${index} + 1")
      endif()
      list(APPEND names "${long}")
      set(${prefix}_HAS_ARG_${found_count} ${has_arg} PARENT_SCOPE)
      set(${prefix}_ARG_${found_count} "${argument}" PARENT_SCOPE)
      math(EXPR found_count "${found_count} + 1")
    elseif(word MATCHES "^-(.+)$")
      set(cluster "${CMAKE_MATCH_1}")
      string(LENGTH "${cluster}" cluster_length)
      set(position 0)
      while(position LESS cluster_length)
        string(SUBSTRING "${cluster}" ${position} 1 letter)
        math(EXPR position "${position} + 1")
        set(found "")
        foreach(entry ${table})
          string(REPLACE "|" ";" entry "${entry}")
          list(GET entry 1 short)
          if(short STREQUAL letter)
            set(found "${entry}")
          endif()
        endforeach()
        if(NOT found)
          message(FATAL_ERROR "${caller}: quillet has no option '-${letter}'")
        endif()
        list(GET found 0 long)
        list(GET found 2 kind)
        set(has_arg OFF)
        set(argument "")
        if(NOT kind STREQUAL "0")
          # The rest of the word is the argument; a required one may also
          # be the next word.
          string(SUBSTRING "${cluster}" ${position} -1 argument)
          if(NOT argument STREQUAL "")
            set(has_arg ON)
          elseif(kind STREQUAL "1")
            if(NOT index LESS count)
              message(FATAL_ERROR "${caller}: quillet option '-${letter}' needs an argument")
            endif()
            list(GET words ${index} argument)
            set(has_arg ON)
            math(EXPR index "${index} + 1")
          endif()
          set(position ${cluster_length})
        endif()
        list(APPEND names "${long}")
        set(${prefix}_HAS_ARG_${found_count} ${has_arg} PARENT_SCOPE)
        set(${prefix}_ARG_${found_count} "${argument}" PARENT_SCOPE)
        math(EXPR found_count "${found_count} + 1")
      endwhile()
    endif()
  endwhile()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
endfunction()

# The options of `ARGN` whose long names are in the list `keep`, written out
# in full (--name or --name=argument).
function(_quillet_select_tool_options caller out_var keep)
  _quillet_scan_tool_options("${caller}" scan ${ARGN})
  set(selected "")
  set(position 0)
  foreach(name ${scan_NAMES})
    list(FIND keep "${name}" kept)
    if(kept GREATER -1)
      if(scan_HAS_ARG_${position})
        list(APPEND selected "--${name}=${scan_ARG_${position}}")
      else()
        list(APPEND selected "--${name}")
      endif()
    endif()
    math(EXPR position "${position} + 1")
  endforeach()
  set(${out_var} "${selected}" PARENT_SCOPE)
endfunction()

# A file holding `text` (one word a line), rewritten only when the text
# changes: a rule that depends on it runs again when the options in its
# command change, which the Makefile generators would not notice otherwise.
function(_quillet_options_file path)
  string(REPLACE ";" "\n" text "${ARGN}")
  set(text "${text}\n")
  set(old "")
  if(EXISTS "${path}")
    file(READ "${path}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${path}" "${text}")
  endif()
endfunction()

# The target itself when `target` is an alias.
function(_quillet_real_target out_var caller target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${caller}: there is no target '${target}'")
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(imported OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    message(FATAL_ERROR "${caller}: '${target}' is no target that compiles sources")
  endif()
  set(${out_var} ${target} PARENT_SCOPE)
endfunction()

function(quillet_add_parser target description)
  set(caller "quillet_add_parser(${target})")
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME" "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${caller}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  _quillet_real_target(target "${caller}" ${target})
  if(NOT TARGET quillet::quillet)
    message(FATAL_ERROR "${caller}: the program quillet::quillet is unknown here; "
                        "use find_package(quillet) or add_subdirectory() on quillet first")
  endif()
  get_target_property(target_dir ${target} SOURCE_DIR)
  if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "${caller}: call it in the directory that creates '${target}' "
                        "(${target_dir}): the generated files are rules of the current directory")
  endif()

  get_filename_component(description "${description}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT EXISTS "${description}" OR IS_DIRECTORY "${description}")
    message(FATAL_ERROR "${caller}: there is no description ${description}")
  endif()
  if(DEFINED arg_NAME)
    set(base "${arg_NAME}")
  else()
    get_filename_component(base "${description}" NAME_WLE)
  endif()
  if(base STREQUAL "" OR base MATCHES "[/\\]" OR base MATCHES "^-")
    message(FATAL_ERROR "${caller}: '${base}' cannot name the generated files (give NAME <base>)")
  endif()

  # The function decides where the files go and that quillet writes them.
  _quillet_scan_tool_options("${caller}" given ${arg_OPTIONS})
  set(reserved input file-name output-dir header-output-dir src-output-dir
      c-extension header-extension help detailed-help version
      show-help show-full-help show-detailed-help show-version)
  foreach(name ${given_NAMES})
    list(FIND reserved "${name}" at)
    if(at GREATER -1)
      message(FATAL_ERROR "${caller}: OPTIONS may not contain --${name}: quillet_add_parser "
                          "gives the input and the output files (name them with NAME) and "
                          "needs both files written")
    endif()
  endforeach()

  set(dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(header "${dir}/${base}.h")
  set(source "${dir}/${base}.c")
  get_property(claimed DIRECTORY PROPERTY _QUILLET_PARSER_BASES)
  list(FIND claimed "${base}" at)
  if(at GREATER -1)
    get_property(owner DIRECTORY PROPERTY _QUILLET_PARSER_OWNER_${base})
    message(FATAL_ERROR "${caller}: ${base}.h and ${base}.c of this directory are already "
                        "generated for '${owner}'; give another NAME, or put the parser in a "
                        "library that both targets link")
  endif()
  set_property(DIRECTORY APPEND PROPERTY _QUILLET_PARSER_BASES "${base}")
  set_property(DIRECTORY PROPERTY _QUILLET_PARSER_OWNER_${base} "${target}")

  get_property(module_dir GLOBAL PROPERTY _QUILLET_MODULE_DIR)
  set(check "${module_dir}/QuilletCheckOutputs.cmake")
  set(options_file "${dir}/CMakeFiles/${base}.quillet-options")
  _quillet_options_file("${options_file}" ${arg_OPTIONS})
  file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${description}")
  if(shown MATCHES "^\\.\\./")
    set(shown "${description}")
  endif()
  # quillet runs in the description's directory and is given paths relative
  # to it: the generated files quote its command line, which then holds no
  # path of this machine, so that the same sources give the same files in
  # any build folder.  The relative path is taken between the real
  # directories, since the system resolves ".." in the real one.
  get_filename_component(description_dir "${description}" DIRECTORY)
  get_filename_component(description_dir "${description_dir}" REALPATH)
  get_filename_component(description_name "${description}" NAME)
  get_filename_component(real_dir "${dir}" REALPATH)
  file(RELATIVE_PATH relative_dir "${description_dir}" "${real_dir}")
  if(relative_dir STREQUAL "")
    set(relative_dir .)
  endif()
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND "${CMAKE_COMMAND}" -DQUILLET_STEP=clean "-DQUILLET_HEADER=${header}"
            "-DQUILLET_SOURCE=${source}" -P "${check}"
    COMMAND quillet::quillet "--input=${description_name}" "--file-name=${base}"
            "--output-dir=${relative_dir}" "--header-output-dir=${relative_dir}"
            "--src-output-dir=${relative_dir}" ${arg_OPTIONS}
    COMMAND "${CMAKE_COMMAND}" -DQUILLET_STEP=check "-DQUILLET_HEADER=${header}"
            "-DQUILLET_SOURCE=${source}" "-DQUILLET_DESCRIPTION=${description}" -P "${check}"
    WORKING_DIRECTORY "${description_dir}"
    DEPENDS "${description}" quillet::quillet "${check}" "${options_file}"
    COMMENT "Generating the parser ${base}.h and ${base}.c from ${shown}"
    VERBATIM)

  # The generated source compiles as C and as C++: a project without C
  # compiles it as C++.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    if("CXX" IN_LIST languages)
      set_source_files_properties("${source}" PROPERTIES LANGUAGE CXX)
    else()
      message(FATAL_ERROR "${caller}: the project enables neither C nor C++")
    endif()
  endif()
  target_sources(${target} PRIVATE "${source}" "${header}")
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()

function(quillet_add_docs target description)
  set(caller "quillet_add_docs(${target})")
  cmake_parse_arguments(PARSE_ARGV 2 arg "MAN" "NAME;SECTION;MAN_NAME;MAN_INCLUDE;POT"
                        "COMPLETIONS;SUBCOMMANDS;OPTIONS;MAN_OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${caller}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${caller}: there is no target '${target}'")
  endif()
  if("POT" IN_LIST arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${caller}: POT needs the name of the template to write")
  endif()
  if(NOT arg_MAN AND NOT arg_COMPLETIONS AND NOT DEFINED arg_POT)
    message(FATAL_ERROR "${caller}: ask for MAN, COMPLETIONS <shell>..., POT <file>, or more "
                        "than one of them")
  endif()
  foreach(shell ${arg_COMPLETIONS})
    if(NOT shell MATCHES "^(bash|zsh|fish)$")
      message(FATAL_ERROR "${caller}: no completions for '${shell}' (bash, zsh and fish have them)")
    endif()
  endforeach()
  if((DEFINED arg_SECTION OR DEFINED arg_MAN_OPTIONS OR DEFINED arg_MAN_NAME OR
      DEFINED arg_MAN_INCLUDE) AND NOT arg_MAN)
    message(FATAL_ERROR "${caller}: SECTION, MAN_OPTIONS, MAN_NAME and MAN_INCLUDE are for "
                        "the manual page (MAN)")
  endif()
  foreach(word ${arg_MAN_OPTIONS})
    if(word MATCHES "^--for-command(=|$)")
      message(FATAL_ERROR "${caller}: MAN_OPTIONS may not contain --for-command: the function "
                          "writes the page of every command")
    endif()
  endforeach()
  if(DEFINED arg_MAN_INCLUDE)
    get_filename_component(arg_MAN_INCLUDE "${arg_MAN_INCLUDE}" ABSOLUTE
                           BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${arg_MAN_INCLUDE}" OR IS_DIRECTORY "${arg_MAN_INCLUDE}")
      message(FATAL_ERROR "${caller}: there is no include file ${arg_MAN_INCLUDE}")
    endif()
  endif()
  if(DEFINED arg_SUBCOMMANDS AND NOT arg_COMPLETIONS)
    message(FATAL_ERROR "${caller}: SUBCOMMANDS are for the completion scripts (COMPLETIONS)")
  endif()
  # Each command as --subcommand=<name>=<absolute description>, and the
  # descriptions the scripts depend on.
  set(subcommand_words "")
  set(subcommand_files "")
  set(rest ${arg_SUBCOMMANDS})
  list(LENGTH rest count)
  while(count GREATER 0)
    if(count EQUAL 1)
      message(FATAL_ERROR "${caller}: SUBCOMMANDS takes pairs of a name and a description")
    endif()
    list(POP_FRONT rest name file)
    list(LENGTH rest count)
    if(NOT name MATCHES "^[A-Za-z0-9._+][A-Za-z0-9._+-]*$")
      message(FATAL_ERROR "${caller}: '${name}' is no command name (letters, digits, '.', '_', "
                          "'+' and '-', not starting with '-')")
    endif()
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
      message(FATAL_ERROR "${caller}: there is no description ${file} for the command ${name}")
    endif()
    list(APPEND subcommand_words "--subcommand=${name}=${file}")
    list(APPEND subcommand_files "${file}")
  endwhile()
  if(DEFINED arg_SECTION)
    set(section "${arg_SECTION}")
  else()
    set(section 1)
  endif()
  # The rule qsp man --section applies: a digit, then letters (1, 3p, 8x).
  # The page goes into the folder of its digit: foo.3p is found in man3.
  if(NOT section MATCHES "^([0-9])[A-Za-z]*$")
    message(FATAL_ERROR "${caller}: '${section}' is no manual section")
  endif()
  set(section_folder "man${CMAKE_MATCH_1}")
  if(DEFINED arg_NAME)
    set(program "${arg_NAME}")
  else()
    get_target_property(program ${target} OUTPUT_NAME)
    if(NOT program)
      set(program ${target})
    endif()
  endif()
  get_filename_component(description "${description}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT EXISTS "${description}" OR IS_DIRECTORY "${description}")
    message(FATAL_ERROR "${caller}: there is no description ${description}")
  endif()
  _quillet_select_tool_options("${caller}" model
      "default-optional;no-help;no-version;show-required;strict-hidden;unamed-opts"
      ${arg_OPTIONS})

  if(NOT TARGET quillet::qsp)
    message(STATUS "${caller}: qsp is not installed with quillet, so ${program} gets "
                   "no manual page, completion scripts or PO template")
    return()
  endif()

  include(GNUInstallDirs)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/quillet-docs/${program}")
  set(options_file "${dir}.quillet-options")
  _quillet_options_file("${options_file}" ${model} ${subcommand_words})
  set(outputs "")
  if(arg_MAN)
    set(page "${dir}/${program}.${section}")
    set(command_pages "${dir}/commands")
    # The qsp options of each run, one a line after the runs that take it
    # (see QuilletManPages.cmake).
    set(man_lines "")
    foreach(word ${model})
      list(APPEND man_lines "model ${word}")
    endforeach()
    foreach(word ${arg_MAN_OPTIONS})
      list(APPEND man_lines "page ${word}")
    endforeach()
    set(include_file "")
    if(DEFINED arg_MAN_NAME)
      list(APPEND man_lines "program --name=${arg_MAN_NAME}")
    endif()
    if(DEFINED arg_MAN_INCLUDE)
      list(APPEND man_lines "program --include=${arg_MAN_INCLUDE}")
      set(include_file "${arg_MAN_INCLUDE}")
    endif()
    set(man_options_file "${dir}.man-options")
    _quillet_options_file("${man_options_file}" ${man_lines})
    get_property(module_dir GLOBAL PROPERTY _QUILLET_MODULE_DIR)
    set(script "${module_dir}/QuilletManPages.cmake")
    add_custom_command(
      OUTPUT "${page}"
      COMMAND "${CMAKE_COMMAND}" "-DQUILLET_QSP=$<TARGET_FILE:quillet::qsp>"
              "-DQUILLET_DESCRIPTION=${description}" "-DQUILLET_OPTIONS=${man_options_file}"
              "-DQUILLET_SECTION=${section}" "-DQUILLET_PAGE=${page}"
              "-DQUILLET_COMMAND_PAGES=${command_pages}" "-DQUILLET_PROGRAM=${program}"
              -P "${script}"
      DEPENDS "${description}" quillet::qsp "${man_options_file}" "${script}" ${include_file}
      COMMENT "Writing the manual pages of ${program}"
      VERBATIM)
    list(APPEND outputs "${page}")
    install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/${section_folder}")
    install(DIRECTORY "${command_pages}/" DESTINATION "${CMAKE_INSTALL_MANDIR}/${section_folder}")
  endif()
  foreach(shell ${arg_COMPLETIONS})
    if(shell STREQUAL "bash")
      set(script "${dir}/bash/${program}")
      set(destination "${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions")
    elseif(shell STREQUAL "zsh")
      set(script "${dir}/zsh/_${program}")
      set(destination "${CMAKE_INSTALL_DATAROOTDIR}/zsh/site-functions")
    else()
      set(script "${dir}/fish/${program}.fish")
      set(destination "${CMAKE_INSTALL_DATAROOTDIR}/fish/vendor_completions.d")
    endif()
    add_custom_command(
      OUTPUT "${script}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}/${shell}"
      COMMAND quillet::qsp completion ${shell} "--command=${program}" -o "${script}"
              ${model} ${subcommand_words} "${description}"
      DEPENDS "${description}" ${subcommand_files} quillet::qsp "${options_file}"
      COMMENT "Writing the ${shell} completions of ${program}"
      VERBATIM)
    list(APPEND outputs "${script}")
    install(FILES "${script}" DESTINATION "${destination}")
  endforeach()
  if(DEFINED arg_POT)
    get_filename_component(pot "${arg_POT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(pot_dir "${pot}" DIRECTORY)
    get_filename_component(pot_name "${pot}" NAME)
    # The references of the template (`#: prog.qsp:6`) name the file as qsp
    # is given it: from the description's directory, its bare name, the
    # same in every build folder.
    get_filename_component(description_dir "${description}" DIRECTORY)
    get_filename_component(description_name "${description}" NAME)
    add_custom_command(
      OUTPUT "${pot}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${pot_dir}"
      COMMAND quillet::qsp pot -o "${pot}" ${model} "${description_name}"
      WORKING_DIRECTORY "${description_dir}"
      DEPENDS "${description}" quillet::qsp "${options_file}"
      COMMENT "Writing the PO template ${pot_name} of ${program}"
      VERBATIM)
    list(APPEND outputs "${pot}")
  endif()
  add_custom_target(${program}_docs ALL DEPENDS ${outputs})
endfunction()

cmake_policy(POP)
