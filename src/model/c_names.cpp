#include "model/c_names.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

const char *const keywords[] = {
    // C
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict",
    "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union",
    "unsigned", "void", "volatile", "while", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "_BitInt",
    "_Decimal32", "_Decimal64", "_Decimal128", "typeof", "typeof_unqual",
    // C++ (and C23, which shares several)
    "alignas", "alignof", "asm", "bool", "catch", "char8_t", "char16_t", "char32_t", "class",
    "concept", "const_cast", "consteval", "constexpr", "constinit", "co_await", "co_return",
    "co_yield", "decltype", "delete", "dynamic_cast", "explicit", "export", "false", "friend",
    "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private", "protected",
    "public", "reinterpret_cast", "requires", "static_assert", "static_cast", "template", "this",
    "thread_local", "throw", "true", "try", "typeid", "typename", "using", "virtual", "wchar_t",
    // C++ alternative tokens
    "and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or", "or_eq", "xor", "xor_eq"};

// Names of the C library that the generated files declare through their
// includes, or use.
const char *const library_names[] = {
    // stdio.h
    "remove", "rename", "tmpfile", "tmpnam", "fclose", "fflush", "fopen", "freopen", "setbuf",
    "setvbuf", "fprintf", "fscanf", "printf", "scanf", "snprintf", "sprintf", "sscanf", "vfprintf",
    "vfscanf", "vprintf", "vscanf", "vsnprintf", "vsprintf", "vsscanf", "fgetc", "fgets", "fputc",
    "fputs", "getc", "getchar", "gets", "putc", "putchar", "puts", "ungetc", "fread", "fwrite",
    "fgetpos", "fseek", "fsetpos", "ftell", "rewind", "clearerr", "feof", "ferror", "perror",
    "fileno", "fdopen", "popen", "pclose", "getline", "getdelim", "dprintf", "fmemopen",
    "open_memstream", "stdin", "stdout", "stderr",
    // stdlib.h
    "atof", "atoi", "atol", "atoll", "strtod", "strtof", "strtold", "strtol", "strtoll", "strtoul",
    "strtoull", "rand", "srand", "calloc", "free", "malloc", "realloc", "abort", "atexit", "exit",
    "_Exit", "getenv", "system", "bsearch", "qsort", "abs", "labs", "llabs", "div", "ldiv", "lldiv",
    "mblen", "mbtowc", "wctomb", "mbstowcs", "wcstombs", "setenv", "unsetenv", "putenv", "mkstemp",
    "mkdtemp", "realpath", "random", "srandom",
    // string.h
    "memcpy", "memmove", "strcpy", "strncpy", "strcat", "strncat", "memcmp", "strcmp", "strcoll",
    "strncmp", "strxfrm", "memchr", "strchr", "strcspn", "strpbrk", "strrchr", "strspn", "strstr",
    "strtok", "memset", "strerror", "strlen", "strdup", "strndup", "strnlen", "strtok_r", "stpcpy",
    "stpncpy", "memccpy",
    // getopt.h and errno.h
    "getopt", "getopt_long", "getopt_long_only", "optarg", "optind", "opterr", "optopt", "errno",
    // the program's entry
    "main"};

// Types of the C library; in C++ they collide with tags as well.
const char *const library_types[] = {"FILE", "fpos_t", "size_t", "div_t", "ldiv_t", "lldiv_t"};

const char *const library_macros[] = {
    "NULL",       "EOF",        "BUFSIZ",      "FILENAME_MAX",      "FOPEN_MAX",
    "L_tmpnam",   "SEEK_CUR",   "SEEK_END",    "SEEK_SET",          "TMP_MAX",
    "_IOFBF",     "_IOLBF",     "_IONBF",      "EXIT_FAILURE",      "EXIT_SUCCESS",
    "RAND_MAX",   "MB_CUR_MAX", "no_argument", "required_argument", "optional_argument",
    "EDOM",       "ERANGE",     "EILSEQ",      "CHAR_BIT",          "SCHAR_MIN",
    "SCHAR_MAX",  "UCHAR_MAX",  "CHAR_MIN",    "CHAR_MAX",          "SHRT_MIN",
    "SHRT_MAX",   "USHRT_MAX",  "INT_MIN",     "INT_MAX",           "UINT_MAX",
    "LONG_MIN",   "LONG_MAX",   "ULONG_MAX",   "LLONG_MIN",         "LLONG_MAX",
    "ULLONG_MAX", "FLT_MAX",    "FLT_MIN",     "DBL_MAX",           "DBL_MIN",
    "LDBL_MAX",   "LDBL_MIN",   "HUGE_VAL",    "HUGE_VALF",         "HUGE_VALL"};

// Macros of the generated files themselves, and those they test.
const char *const generated_macros[] = {"FIX_UNUSED",
                                        "QUILLET_STRTOLD",
                                        "HAVE_CONFIG_H",
                                        "HAVE_LONG_LONG",
                                        "HAVE_LONG_LONG_INT",
                                        "CONFIG_FILE_LINE_SIZE",
                                        "CONFIG_FILE_LINE_BUFFER_SIZE",
                                        "CONFIG_FILE_INCLUDE_DEPTH",
                                        "CONFIG_FILE_INCLUDE_MAX",
                                        "ADDITIONAL_ERROR",
                                        "PACKAGE",
                                        "PACKAGE_NAME",
                                        "VERSION",
                                        "NONOPTION_P"};

// File-scope functions and variables of the generated source whose names
// do not depend on any option.
const char *const generated_file_names[] = {
    "clear_given", "clear_args", "init_args_info", "init_full_help_array", "init_help_array",
    "print_help_common", "free_cmd_list", "free_string_field", "free_multiple_field",
    "free_multiple_string_field", "check_possible_values", "write_into_file",
    "write_multiple_into_file", "quillet_strdup", "add_node", "get_multiple_arg_token",
    "get_multiple_arg_token_next", "check_multiple_option_occurrences", "update_arg",
    "update_multiple_arg_temp", "free_list", "update_multiple_arg", "check_modes", "package_name",
    "read_int_or_short",
    "cmd_line_list", "cmd_line_list_tmp", "push_cmd_line", "config_file_depth",
    "config_file_includes",
    // the embedded getopt
    "exchange", "custom_getopt_initialize", "shuffle_argv", "check_long_opt", "check_short_opt",
    "getopt_internal_r", "custom_getopt_internal", "custom_getopt_long", "custom_optarg",
    "custom_optind", "custom_opterr", "custom_optopt",
    // the argument-type constants
    "ARG_NO", "ARG_FLAG", "ARG_STRING", "ARG_INT", "ARG_SHORT", "ARG_LONG", "ARG_FLOAT",
    "ARG_DOUBLE", "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};

const char *const generated_tags[] = {"option", "generic_list", "line_list", "generic_value",
                                      "custom_getopt_data"};

const char *const generated_members[] = {"inputs", "inputs_num"};

// Locals and parameters of the generated parse function.
const char *const generated_parse_locals[] = {"argc",
                                              "argv",
                                              "args_info",
                                              "params",
                                              "additional_error",
                                              "c",
                                              "multiple_default_value",
                                              "error_occurred",
                                              "local_args_info",
                                              "override",
                                              "initialize",
                                              "check_required",
                                              "check_ambiguity",
                                              "option_index",
                                              "long_options",
                                              "found_prog_name",
                                              "i"};

template <std::size_t N>
void add_all(c_name_table &table, const char *const (&names)[N], c_scope scope,
             const c_name_origin &origin) {
  for (const char *name : names) table.add(name, scope, "", origin);
}

bool scopes_collide(c_scope a, c_scope b) {
  if (a == b || a == c_scope::macro || b == c_scope::macro) return true;
  return (a == c_scope::file && b == c_scope::parse_local) ||
         (a == c_scope::parse_local && b == c_scope::file);
}

int rank_of(const c_name_origin &origin) {
  switch (origin.kind) {
    case c_name_origin::generated: return 0;
    case c_name_origin::tool: return 1;
    case c_name_origin::statement: return 2;
  }
  return 2;
}

}  // namespace

bool is_c_identifier(const std::string &name) {
  if (name.empty() || is_ascii_digit(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; });
}

bool is_c_keyword(const std::string &name) {
  static const std::unordered_set<std::string> set(std::begin(keywords), std::end(keywords));
  return set.count(name) != 0;
}

void c_name_table::add(const std::string &name, c_scope scope, const std::string &role,
                       const c_name_origin &origin, bool tool_derived) {
  entries_.push_back({name, scope, role, &origin, tool_derived, entries_.size()});
}

bool c_name_table::report_collisions(std::vector<std::string> &problems,
                                     bool only_tool_derived) const {
  // Quillet's own names first, then the tool's, then the statements in the
  // order of their lines: each collision is reported by the later party.
  auto earlier_party = [](const entry *a, const entry *b) {
    const int ra = rank_of(*a->origin), rb = rank_of(*b->origin);
    if (ra != rb) return ra < rb;
    if (a->origin->line != b->origin->line) return a->origin->line < b->origin->line;
    return a->order < b->order;
  };
  std::vector<const entry *> sorted;
  sorted.reserve(entries_.size());
  for (const entry &e : entries_) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const entry *a, const entry *b) {
    if (a->name != b->name) return a->name < b->name;
    return earlier_party(a, b);
  });

  // Each entry that meets an earlier one of its name: (later, earlier).
  std::vector<std::pair<const entry *, const entry *>> collisions;
  std::size_t first = 0;
  while (first < sorted.size()) {
    std::size_t end = first;
    while (end < sorted.size() && sorted[end]->name == sorted[first]->name) ++end;
    for (std::size_t later = first + 1; later < end; ++later) {
      const entry &b = *sorted[later];
      if (b.origin->kind == c_name_origin::generated) continue;
      for (std::size_t earlier = first; earlier < later; ++earlier) {
        const entry &a = *sorted[earlier];
        if (a.origin == b.origin || !scopes_collide(a.scope, b.scope)) continue;
        // A local of quillet's own parse function hides a file-scope name
        // only where that function would use it, which it never does.
        if (a.scope == c_scope::parse_local && a.origin->kind == c_name_origin::generated &&
            b.scope == c_scope::file)
          continue;
        const bool tool_part = a.origin->kind == c_name_origin::tool || a.tool_derived ||
                               b.origin->kind == c_name_origin::tool || b.tool_derived;
        if (only_tool_derived && !tool_part) continue;
        collisions.emplace_back(&b, &a);
        break;
      }
    }
    first = end;
  }
  // In the order of the reporting statements and of their names.
  std::stable_sort(collisions.begin(), collisions.end(),
                   [&](const auto &x, const auto &y) { return earlier_party(x.first, y.first); });

  // Two parties are named together once, however many of their names meet
  // (a structure name "p_print" beside the function "p" meets three times).
  std::set<std::pair<const c_name_origin *, const c_name_origin *>> reported;
  bool sound = true;
  for (const auto &collision : collisions) {
    const entry &b = *collision.first, &a = *collision.second;
    if (!reported.insert({b.origin, a.origin}).second) continue;
    std::string other;
    switch (a.origin->kind) {
      case c_name_origin::generated: other = a.origin->label; break;
      case c_name_origin::tool: other = "the " + a.role + " made from " + a.origin->label; break;
      case c_name_origin::statement:
        other = "the " + a.role + " of " + a.origin->label;
        if (a.origin->line > 0) other += " (line " + std::to_string(a.origin->line) + ")";
        break;
    }
    const std::string place =
        b.origin->kind == c_name_origin::tool ? std::string("quillet: ") : b.origin->place;
    problems.push_back(place + b.origin->label + " gives the " + b.role + " '" + b.name +
                       "', which is also " + other);
    sound = false;
  }
  return sound;
}

void add_generated_code_names(c_name_table &table) {
  static const c_name_origin library{c_name_origin::generated,
                                     "a C library name the generated code uses", "", 0};
  static const c_name_origin library_macro{c_name_origin::generated,
                                           "a C library macro the generated code uses", "", 0};
  static const c_name_origin keyword{c_name_origin::generated, "a C or C++ keyword", "", 0};
  static const c_name_origin generated_macro{c_name_origin::generated,
                                             "a macro of the generated code", "", 0};
  static const c_name_origin generated_file{c_name_origin::generated,
                                            "a name of the generated source", "", 0};
  static const c_name_origin generated_tag{c_name_origin::generated,
                                           "a structure of the generated source", "", 0};
  static const c_name_origin generated_member{c_name_origin::generated,
                                              "a member of the argument structure", "", 0};
  static const c_name_origin generated_local{
      c_name_origin::generated, "a local variable of the generated parse function", "", 0};
  add_all(table, library_names, c_scope::file, library);
  add_all(table, library_types, c_scope::file, library);
  add_all(table, library_types, c_scope::tag, library);
  add_all(table, library_macros, c_scope::macro, library_macro);
  add_all(table, keywords, c_scope::macro, keyword);
  add_all(table, generated_macros, c_scope::macro, generated_macro);
  add_all(table, generated_file_names, c_scope::file, generated_file);
  add_all(table, generated_tags, c_scope::tag, generated_tag);
  add_all(table, generated_members, c_scope::member, generated_member);
  add_all(table, generated_parse_locals, c_scope::parse_local, generated_local);
}
