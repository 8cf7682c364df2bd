/*
 * Holds the identifiers of the generated C code as data. Fixed names are stored as they are,
 * grouped by the scope they live in; names that depend on the description are stored as patterns
 * such as "${parser}_init", each with its scope, a wording for what it names and the condition
 * under which it applies. make_name fills a pattern from a set of name parts, and uses_part tells
 * whether a pattern mentions a given part. Neither looks at conditions, so a caller that goes
 * through the tables has to weigh the condition of a row itself.
 */
#include "skels/code_names.h"

#include <cstring>
#include <stdexcept>

// To add a name that a template writes: put a fixed name into the list of
// its scope in fixed_code_names(), a made one into the list of what it is
// made from below.  Nothing else restates these names.

const std::vector<fixed_name_list> &fixed_code_names() {
  // One scope can have several lists: file scope has separate ones for library functions, library
  // types and the names of the generated source, each with its own wording. A search by scope
  // therefore has to go on after the first list that fits. A name can also belong to more than one
  // scope, as custom_optind does, being both a file-scope variable and a structure member. The
  // table is built on the first call, and the returned reference stays valid until the program
  // ends.
  static const std::vector<fixed_name_list> lists = {
      // Names of the C library that the generated files declare through
      // their includes (stdio.h, stdlib.h, string.h, getopt.h), or use.
      {c_scope::file,
       "a C library name the generated code uses",
       {// stdio.h
        "remove", "rename", "tmpfile", "tmpnam", "fclose", "fflush", "fopen", "freopen", "setbuf",
        "setvbuf", "fprintf", "fscanf", "printf", "scanf", "snprintf", "sprintf", "sscanf",
        "vfprintf", "vfscanf", "vprintf", "vscanf", "vsnprintf", "vsprintf", "vsscanf", "fgetc",
        "fgets", "fputc", "fputs", "getc", "getchar", "gets", "putc", "putchar", "puts", "ungetc",
        "fread", "fwrite", "fgetpos", "fseek", "fsetpos", "ftell", "rewind", "clearerr", "feof",
        "ferror", "perror", "fileno", "fdopen", "popen", "pclose", "getline", "getdelim",
        "dprintf", "fmemopen", "open_memstream", "stdin", "stdout", "stderr",
        // stdlib.h
        "atof", "atoi", "atol", "atoll", "strtod", "strtof", "strtold", "strtol", "strtoll",
        "strtoul", "strtoull", "rand", "srand", "calloc", "free", "malloc", "realloc", "abort",
        "atexit", "exit", "_Exit", "getenv", "system", "bsearch", "qsort", "abs", "labs", "llabs",
        "div", "ldiv", "lldiv", "mblen", "mbtowc", "wctomb", "mbstowcs", "wcstombs", "setenv",
        "unsetenv", "putenv", "mkstemp", "mkdtemp", "realpath", "random", "srandom",
        // string.h
        "memcpy", "memmove", "strcpy", "strncpy", "strcat", "strncat", "memcmp", "strcmp",
        "strcoll", "strncmp", "strxfrm", "memchr", "strchr", "strcspn", "strpbrk", "strrchr",
        "strspn", "strstr", "strtok", "memset", "strerror", "strlen", "strdup", "strndup",
        "strnlen", "strtok_r", "stpcpy", "stpncpy", "memccpy",
        // getopt.h and errno.h
        "getopt", "getopt_long", "getopt_long_only", "optarg", "optind", "opterr", "optopt",
        "errno",
        // libintl.h, with translation support, and the attribute that
        // tells GNU compilers a translated format keeps its conversions
        "gettext", "dgettext", "__attribute__",
        // the program's entry
        "main"}},
      // Types of the C library; in C++ they collide with tags as well.
      {c_scope::file,
       "a C library name the generated code uses",
       {"FILE", "fpos_t", "size_t", "div_t", "ldiv_t", "lldiv_t"}},
      {c_scope::tag,
       "a C library name the generated code uses",
       {"FILE", "fpos_t", "size_t", "div_t", "ldiv_t", "lldiv_t"}},
      {c_scope::macro,
       "a C library macro the generated code uses",
       {"NULL",       "EOF",         "BUFSIZ",         "FILENAME_MAX",      "FOPEN_MAX",
        "L_tmpnam",   "SEEK_CUR",    "SEEK_END",       "SEEK_SET",          "TMP_MAX",
        "_IOFBF",     "_IOLBF",      "_IONBF",         "EXIT_FAILURE",      "EXIT_SUCCESS",
        "RAND_MAX",   "MB_CUR_MAX",  "no_argument",    "required_argument", "optional_argument",
        "EDOM",       "ERANGE",      "EILSEQ",         "CHAR_BIT",          "SCHAR_MIN",
        "SCHAR_MAX",  "UCHAR_MAX",   "CHAR_MIN",       "CHAR_MAX",          "SHRT_MIN",
        "SHRT_MAX",   "USHRT_MAX",   "INT_MIN",        "INT_MAX",           "UINT_MAX",
        "LONG_MIN",   "LONG_MAX",    "ULONG_MAX",      "LLONG_MIN",         "LLONG_MAX",
        "ULLONG_MAX", "FLT_MAX",     "FLT_MIN",        "DBL_MAX",           "DBL_MIN",
        "LDBL_MAX",   "LDBL_MIN",    "HUGE_VAL",       "HUGE_VALF",         "HUGE_VALL"}},

      // Macros that the generated files define, and those they test.
      {c_scope::macro,
       "a macro of the generated code",
       {"FIX_UNUSED", "QUILLET_STRTOLD", "HAVE_CONFIG_H", "HAVE_LONG_LONG", "HAVE_LONG_LONG_INT",
        "CONFIG_FILE_LINE_SIZE", "CONFIG_FILE_LINE_BUFFER_SIZE", "CONFIG_FILE_INCLUDE_DEPTH",
        "CONFIG_FILE_INCLUDE_MAX", "ADDITIONAL_ERROR", "PACKAGE", "PACKAGE_NAME", "VERSION",
        "NONOPTION_P"}},
      // File-scope functions, variables, enumerators and types of the
      // generated source whose names depend on no option.
      {c_scope::file,
       "a name of the generated source",
       {"clear_given", "clear_args", "init_args_info", "init_full_help_array", "init_help_array",
        "print_help_common", "free_cmd_list", "free_string_field", "free_multiple_field",
        "free_multiple_string_field", "check_possible_values", "save_failed",
        "write_option_line", "write_into_file", "write_multiple_into_file", "quillet_strdup",
        "add_value", "multiple_values", "set_multiple_values", "get_multiple_arg_token", "get_multiple_arg_token_next",
        "check_multiple_option_occurrences", "report_multiple_option_occurrences", "update_arg", "update_multiple_arg_temp",
        "within_two_edits",
        "quillet_translated", "quillet_translated_format", "quillet_next_conversion",
        "quillet_same_conversions",
        // a translated help's layout at run time
        "quillet_width_ranges", "quillet_code_point_width", "quillet_utf8_width",
        "quillet_text_width", "quillet_print_wrapped", "quillet_filled_format",
        "quillet_help_body", "quillet_print_help_line", "quillet_print_help_lines",
        "help_pieces", "help_rows", "help_line_rows", "full_help_line_rows",
        "detailed_help_line_rows",
        "env_switch_state", "env_value_rejected",
        "free_list", "update_multiple_arg", "check_modes", "package_name", "read_int_or_short", "cmd_line_list",
        "cmd_line_list_tmp", "push_cmd_line", "cmd_line_no_memory", "config_file_depth", "config_file_includes",
        // detailed errors
        "begins_long_option", "mistyped_long_option", "nearest_value", "report_config_word",
        "config_words", "config_word_count", "config_word_size", "push_config_word",
        "free_config_words",
        // the embedded getopt
        "exchange", "custom_getopt_initialize", "shuffle_argv", "check_long_opt",
        "check_short_opt", "getopt_internal_r", "custom_getopt_internal", "custom_getopt_long",
        "custom_optarg", "custom_optind", "custom_opterr", "custom_optopt",
        // the argument-type constants
        "ARG_NO", "ARG_FLAG", "ARG_STRING", "ARG_INT", "ARG_SHORT", "ARG_LONG", "ARG_FLOAT",
        "ARG_DOUBLE", "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"}},
      {c_scope::tag,
       "a structure of the generated source",
       {"option", "generic_list", "line_list", "generic_value",
        "custom_getopt_data", "config_word", "value_range", "quillet_help_piece",
        "quillet_help_row", "quillet_width_range"}},
      {c_scope::member, "a member of the argument structure", {"inputs", "inputs_num", "command"}},
      // Members of the parameter structure, of the lists and values that the
      // source keeps, and of the embedded getopt's structures.
      {c_scope::other_member,
       "a member of a structure of the generated code",
       {"override", "initialize", "check_required", "check_ambiguity", "print_errors",
        "string_arg", "next", "field", "orig_field", "values", "value_size", "arg_type", "first", "count", "size", "int_arg", "short_arg", "long_arg",
        "float_arg", "double_arg", "longdouble_arg", "longlong_arg", "default_string_arg",
        "arg", "orig", "name",
        "has_arg", "flag", "val", "initialized", "in_order", "nextchar", "first_nonopt",
        "last_nonopt", "holds", "bounds", "min", "max",
        "custom_optind", "custom_opterr", "custom_optopt", "custom_optarg",
        "word", "place", "shown", "role", "text", "first", "column", "indent", "moves",
        "last", "width"}},
      // Parameters and locals of the generated parse function, in its
      // nested blocks too (with --include-getopt it keeps getopt's four
      // variables as locals).
      {c_scope::parse_local,
       "a local variable of the generated parse function",
       {"argc", "argv", "args_info", "params", "additional_error", "c", "multiple_default_value",
        "error_occurred", "local_args_info", "cleared_args_info", "override", "initialize", "check_required",
        "check_ambiguity", "optarg", "optind", "opterr", "optopt", "prime_program", "prime_word",
        "prime_options", "prime_argv", "option_index", "long_options", "i", "found_prog_name",
        "inputs_num", "inputs", "command_params", "command_word", "command_index",
        "command_result", "command_known", "nearest", "command_program", "program_name",
        "file_error", "word_index", "env_value", "env_state", "default_lost"}},
  };
  return lists;
}

// Names made from the parser, the structure, the include guard and the commands, whatever options
// there are. Since a command's parser is called <parser>_<command>, the same rows serve both
// kinds: "${parser}_dump" gives p_dump for a program parser p and p_add_dump for its command add.
// The rows marked program_parser are for names that exist once per program, such as the parameter
// structure and the version macros.
const std::vector<made_name> &tool_made_names() {
  // A row holds one scope, so a name that lives in two has two rows: "${parser}_arg_type" is
  // entered as a file-scope name and as a tag, "${struct}" as a tag and as a member. Dropping one
  // of a pair would leave the name unlisted in that scope.
  static const std::vector<made_name> names = {
      {"${parser}", c_scope::file, "function name", name_condition::program_parser},
      {"${parser}2", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_ext", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_dump", c_scope::file, "function", name_condition::always},
      {"${parser}_file_save", c_scope::file, "function", name_condition::always},
      {"${parser}_print_help", c_scope::file, "function", name_condition::always},
      {"${parser}_print_full_help", c_scope::file, "function", name_condition::always},
      {"${parser}_print_detailed_help", c_scope::file, "function", name_condition::always},
      {"${parser}_print_version", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_params_init", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_params_create", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_init", c_scope::file, "function", name_condition::always},
      {"${parser}_free", c_scope::file, "function", name_condition::always},
      {"${parser}_required", c_scope::file, "function", name_condition::program_parser},
      {"${parser}_required2", c_scope::file, "function", name_condition::always},
      {"${parser}_internal", c_scope::file, "function", name_condition::always},
      {"${parser}_release", c_scope::file, "function", name_condition::always},
      {"${parser}_configfile", c_scope::file, "function", name_condition::conf_parser},
      {"${parser}_config_file", c_scope::file, "function", name_condition::conf_parser},
      {"_${parser}_configfile", c_scope::file, "function", name_condition::conf_parser},
      {"${parser}_string", c_scope::file, "function", name_condition::string_parser},
      {"${parser}_string2", c_scope::file, "function", name_condition::string_parser},
      {"${parser}_string_ext", c_scope::file, "function", name_condition::string_parser},
      {"${parser}_create_argv", c_scope::file, "function", name_condition::string_parser},
      {"${parser}_arg_type", c_scope::file, "type name", name_condition::program_parser},
      {"${parser}_arg_type", c_scope::tag, "type name", name_condition::program_parser},
      {"${parser}_params", c_scope::tag, "parameter structure", name_condition::program_parser},
      {"${PARSER}_PACKAGE", c_scope::macro, "macro", name_condition::program_parser},
      {"${PARSER}_PACKAGE_NAME", c_scope::macro, "macro", name_condition::program_parser},
      {"${PARSER}_VERSION", c_scope::macro, "macro", name_condition::program_parser},
      {"${struct}", c_scope::tag, "structure name", name_condition::always},
      // C++ forbids a member named like its class.
      {"${struct}", c_scope::member, "structure name", name_condition::always},
      {"${struct}_purpose", c_scope::file, "string variable", name_condition::always},
      {"${struct}_usage", c_scope::file, "string variable", name_condition::always},
      {"${struct}_versiontext", c_scope::file, "string variable", name_condition::always},
      {"${struct}_description", c_scope::file, "string variable", name_condition::always},
      {"${struct}_help", c_scope::file, "string variable", name_condition::always},
      {"${struct}_full_help", c_scope::file, "string variable", name_condition::always},
      {"${struct}_detailed_help", c_scope::file, "string variable", name_condition::always},
      {"${guard}_H", c_scope::macro, "include guard", name_condition::program_parser},
      // The static functions that work on one structure: fixed names in the
      // program's parser, made ones in a command's.
      {"${parser}_clear_given", c_scope::file, "function", name_condition::command_parser},
      {"${parser}_clear_args", c_scope::file, "function", name_condition::command_parser},
      {"${parser}_init_args_info", c_scope::file, "function", name_condition::command_parser},
      {"${parser}_init_help_array", c_scope::file, "function", name_condition::command_parser},
      {"${parser}_init_full_help_array", c_scope::file, "function",
       name_condition::command_parser},
      {"${parser}_print_help_common", c_scope::file, "function", name_condition::command_parser},
      {"${parser}_help_pieces", c_scope::file, "table", name_condition::command_parser},
      {"${parser}_help_rows", c_scope::file, "table", name_condition::command_parser},
      {"${parser}_help_line_rows", c_scope::file, "table", name_condition::command_parser},
      {"${parser}_full_help_line_rows", c_scope::file, "table", name_condition::command_parser},
      {"${parser}_detailed_help_line_rows", c_scope::file, "table",
       name_condition::command_parser},
      // A program with commands.
      {"${parser}_command", c_scope::tag, "enumeration of the commands",
       name_condition::with_commands},
      {"${PARSER}_COMMAND_NONE", c_scope::file, "enumerator", name_condition::with_commands},
      {"${parser}_nearest_command", c_scope::file, "function", name_condition::with_commands},
      {"${parser}_command_program", c_scope::file, "function", name_condition::with_commands},
      {"${PARSER}_COMMAND_${COMMAND}", c_scope::file, "enumerator", name_condition::per_command},
      {"${command}_cmd", c_scope::member, "member", name_condition::per_command},
  };
  return names;
}

// Names made for one option, with its identifier as ${var}. An option level gives level_help and
// level_given in any case, and level_arg and level_orig as well when it meets the typed_option
// condition. Several conditions can hold for the same option, so a search must not stop at the
// first row that applies.
const std::vector<made_name> &option_made_names() {
  // Members need no prefix, since every argument structure has its own. The enumeration and its
  // enumerators are visible in the whole file, so they carry ${scope} to keep options of the same
  // name in two commands apart: level gives enum_level for the program and enum_add_level for the
  // command add. The value and range names use ${parser} for this, which already differs between
  // commands.
  static const std::vector<made_name> names = {
      {"${var}_help", c_scope::member, "member", name_condition::always},
      {"${var}_given", c_scope::member, "member", name_condition::always},
      {"${var}_arg", c_scope::member, "member", name_condition::typed_option},
      {"${var}_orig", c_scope::member, "member", name_condition::typed_option},
      {"${var}_flag", c_scope::member, "member", name_condition::flag_option},
      {"${var}_min", c_scope::member, "member", name_condition::multiple_option},
      {"${var}_max", c_scope::member, "member", name_condition::multiple_option},
      {"${var}_group", c_scope::member, "member", name_condition::grouped_multiple_option},
      {"${var}_list", c_scope::parse_local, "list variable",
       name_condition::multiple_option_with_arg},
      {"enum_${scope}${var}", c_scope::tag, "enumeration type",
       name_condition::enum_option_with_values},
      {"${scope}${var}__NULL", c_scope::file, "enumerator",
       name_condition::enum_option_with_values},
      {"${parser}_${var}_values", c_scope::file, "accepted-value array",
       name_condition::option_with_values},
      {"${parser}_${var}_range_holds", c_scope::file, "range test function",
       name_condition::option_with_tested_range},
      {"${parser}_${var}_range", c_scope::file, "range variable",
       name_condition::option_with_tested_range},
  };
  return names;
}

// Names made for one group. The counter is a member and needs no prefix, while the reset function
// is at file scope and takes ${scope}: a group net gives reset_group_net in the program and
// reset_group_add_net in the command add.
const std::vector<made_name> &group_made_names() {
  static const std::vector<made_name> names = {
      {"${group}_group_counter", c_scope::member, "member", name_condition::always},
      {"reset_group_${scope}${group}", c_scope::file, "group reset function",
       name_condition::group_with_members},
  };
  return names;
}

// Names made for one mode. The counter's suffix differs from that of a group, so a group and a
// mode that are both called net give net_group_counter and net_mode_counter, two distinct members
// of the same structure.
const std::vector<made_name> &mode_made_names() {
  // "${mode}_given" has the same form as an option's "${var}_given", but it is a local variable
  // and the option's is a member. A mode and an option of the same name therefore do not clash
  // here, which is why the scope has to be compared along with the name.
  static const std::vector<made_name> names = {
      {"${mode}_mode_counter", c_scope::member, "member", name_condition::always},
      // the mode checks' lists of the options given
      {"${mode}_given", c_scope::parse_local, "local variable", name_condition::always},
      {"${mode}_desc", c_scope::parse_local, "local variable", name_condition::always},
  };
  return names;
}

namespace {

// Finds the value for the text between "${" and "}". The result points into `parts`, so it is
// valid only as long as that object is. A new kind of part needs a line here besides its field, or
// make_name throws on the patterns that use it.
const std::string *part_named(const std::string &part, const name_parts &parts) {
  if (part == "parser") return &parts.parser;
  // The comparison is case-sensitive, and the upper-case form is a field of its own: nothing here
  // converts "parser" into it, so whoever fills the parts must set both.
  if (part == "PARSER") return &parts.parser_upper;
  if (part == "struct") return &parts.structure;
  if (part == "guard") return &parts.guard;
  if (part == "var") return &parts.var;
  if (part == "group") return &parts.group;
  if (part == "mode") return &parts.mode;
  // Patterns put no separator after ${scope}, so the value has to bring its own trailing
  // underscore, as in "add_".
  if (part == "scope") return &parts.scope;
  if (part == "command") return &parts.command;
  if (part == "COMMAND") return &parts.command_upper;
  // Null means an unknown part. A known part with an empty value, such as the scope of the
  // program's parser, gives a pointer to an empty string instead, and make_name then adds nothing.
  return nullptr;
}

}  // namespace

// Copies the pattern from left to right and replaces each ${part} by its value:
// "enum_${scope}${var}" with scope "add_" and var "level" gives "enum_add_level". Inserted values
// are not scanned again, so a "${" inside a value would stay as it is. The patterns are constants
// of the program, so an unknown part is a mistake in a table rather than in a description, and is
// thrown as a logic_error.
std::string make_name(const char *pattern, const name_parts &parts) {
  std::string name;
  // There is no step in the loop header because each path moves p itself, by one character or past
  // a whole placeholder.
  for (const char *p = pattern; *p;) {
    // A "$" without "{" after it is ordinary text. If it is the last character, p[1] is the
    // terminating NUL, so the test does not read beyond the pattern.
    if (p[0] != '$' || p[1] != '{') {
      name += *p++;
      continue;
    }
    // The search starts behind "${", so the part is exactly the text up to the first closing
    // brace.
    const char *end = std::strchr(p + 2, '}');
    // Without a closing brace the part becomes empty, as it does for "${}". No part has an empty
    // name, so both end in the throw below.
    const std::string part = end ? std::string(p + 2, end) : std::string();
    const std::string *value = part_named(part, parts);
    if (!value)
      throw std::logic_error(std::string("name pattern '") + pattern + "' holds an unknown part");
    name += *value;
    // `end` cannot be null here, because that case has already thrown; moving the check after this
    // line would break that.
    p = end + 1;
  }
  return name;
}

// Tells whether the pattern contains the placeholder, not merely the word: for
// "${PARSER}_COMMAND_NONE" the part "COMMAND" gives false, for "${PARSER}_COMMAND_${COMMAND}" it
// gives true. Case counts, so "command" gives false for both. An unknown part name is not an error
// here, unlike in make_name; it is simply not found.
bool uses_part(const char *pattern, const char *part) {
  // The temporary string lives until the end of the full expression, so its c_str() remains valid
  // while strstr runs.
  return std::strstr(pattern, ("${" + std::string(part) + "}").c_str()) != nullptr;
}
