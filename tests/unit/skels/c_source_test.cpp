// The frame of the generated source: every callback bound to a marker that
// shows where it was called and with which indent, so that the order of the
// file, the conditions of its items and the indents of the holes show
// without any option-dependent text.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "skels/source/c_source.h"

namespace {

skel::callback mark(const char *name, bool block) {
  return [name, block](std::ostream &out, unsigned indent) {
    if (block) out << std::string(indent, ' ');
    out << "<" << name << "@" << indent << ">";
    if (block) out << "\n";
  };
}

c_source_gen_class marked_source() {
  c_source_gen_class s;
  s.names.struct_name = "args";
  s.names.parser_name = "cmd";
  s.file_name = "dir/cmd";
  s.header_extension = "h";
  s.command_line = "quillet -i x.qsp";
  s.tool_version = "version 9";
  s.names.package_macro_name = "CMD_PACKAGE";
  s.names.version_macro_name = "CMD_VERSION";
  s.purpose = "the purpose";
  s.description = "the description";
  s.version_text = "the version text";
  s.usage_text = " [OPTIONS]...";
  s.optstring = "hVx:";
  s.help_array_size = "7";
  s.full_help_array_size = "8";
  s.final_return = "<final>\nreturn result;";
  s.feat.has_question_mark = false;

  struct hole {
    skel::callback c_source_gen_class::*field;
    const char *name;
    bool block;
  };
  const hole holes[] = {
      {&c_source_gen_class::check_modes, "check_modes", true},
      {&c_source_gen_class::clear_arg, "clear_arg", false},
      {&c_source_gen_class::custom_getopt, "custom_getopt", true},
      {&c_source_gen_class::detailed_help_option_print, "detailed_help", false},
      {&c_source_gen_class::file_save_loop, "file_save_loop", false},
      {&c_source_gen_class::free, "free", false},
      {&c_source_gen_class::full_help_option_print, "full_help", false},
      {&c_source_gen_class::given_init, "given_init", true},
      {&c_source_gen_class::handle_dependencies, "handle_dependencies", true},
      {&c_source_gen_class::handle_group, "handle_group", true},
      {&c_source_gen_class::handle_no_short_option, "handle_no_short_option", true},
      {&c_source_gen_class::handle_option, "handle_option", true},
      {&c_source_gen_class::handle_required, "handle_required", false},
      {&c_source_gen_class::help_option_print, "help", false},
      {&c_source_gen_class::init_args_info, "init_args_info", false},
      {&c_source_gen_class::list_def, "list_def", true},
      {&c_source_gen_class::list_free, "list_free", false},
      {&c_source_gen_class::long_option_struct, "long_option_struct", true},
      {&c_source_gen_class::multiple_fill_array, "multiple_fill_array", true},
      {&c_source_gen_class::option_values, "option_values", true},
      {&c_source_gen_class::reset_groups, "reset_groups", true},
      {&c_source_gen_class::update_multiple_given, "update_multiple_given", true},
      {&c_source_gen_class::string_defaults_check, "string_defaults_check", true},
      {&c_source_gen_class::generic_list_support, "generic_list_support", true},
      {&c_source_gen_class::check_possible_values, "check_possible_values", true},
      {&c_source_gen_class::multiple_token_functions, "multiple_token_functions", true},
      {&c_source_gen_class::check_multiple_occurrences, "check_multiple_occurrences", true},
      {&c_source_gen_class::update_arg, "update_arg", true},
      {&c_source_gen_class::multiple_list_functions, "multiple_list_functions", true},
      {&c_source_gen_class::conf_parser_functions, "conf_parser_functions", true},
      {&c_source_gen_class::string_parser_functions, "string_parser_functions", true},
      {&c_source_gen_class::read_environment, "read_environment", true},
      {&c_source_gen_class::environment_functions, "environment_functions", true},
      {&c_source_gen_class::operands_check, "operands_check", true},
  };
  for (const hole &h : holes) s.*(h.field) = mark(h.name, h.block);
  // A program without commands or detailed errors: their holes write
  // nothing.
  for (skel::callback c_source_gen_class::*field :
       {&c_source_gen_class::command_prototypes, &c_source_gen_class::command_init,
        &c_source_gen_class::command_release, &c_source_gen_class::command_required,
        &c_source_gen_class::command_helpers, &c_source_gen_class::command_dispatch,
        &c_source_gen_class::command_units, &c_source_gen_class::error_helpers})
    s.*field = [](std::ostream &, unsigned) {};
  return s;
}

// The program's own parser, whose file uses what it uses: the shared
// functions follow its features.
std::string render(const c_source_gen_class &source) {
  c_source_gen_class program = source;
  program.file_feat = program.feat;
  std::ostringstream out;
  program.write(out, 0);
  return out.str();
}

bool contains(const std::string &text, const std::string &piece) {
  return text.find(piece) != std::string::npos;
}

// Every flag that switches an item on.
void switch_everything_on(c_source_gen_class &s) {
  for (bool *flag : {&s.feat.has_values,
                     &s.has_required_checks,
                     &s.has_cmd_list,
                     &s.conf_parser,
                     &s.string_parser,
                     &s.gen_strdup,
                     &s.handle_unnamed,
                     &s.feat.has_arg_type[ARG_FLAG],
                     &s.feat.has_arg_type[ARG_STRING],
                     &s.feat.has_arg_type[ARG_INT],
                     &s.feat.has_arg_type[ARG_SHORT],
                     &s.feat.has_arg_type[ARG_LONG],
                     &s.feat.has_arg_type[ARG_FLOAT],
                     &s.feat.has_arg_type[ARG_DOUBLE],
                     &s.feat.has_arg_type[ARG_LONGDOUBLE],
                     &s.feat.has_arg_type[ARG_LONGLONG],
                     &s.feat.has_arg_type[ARG_ENUM],
                     &s.feat.has_details,
                     &s.feat.has_hidden,
                     &s.feat.has_mode_checks,
                     &s.feat.has_options_with_type,
                     &s.has_update_arg,
                     &s.feat.has_multiple_options,
                     &s.feat.has_multiple_options_string,
                     &s.feat.has_typed_multiple_with_default,
                     &s.feat.has_multiple_options_with_type})
    *flag = true;
}

TEST(CSourceTest, ItemsComeInFileOrder) {
  c_source_gen_class s = marked_source();
  switch_everything_on(s);
  const std::string text = render(s);
  const char *const in_order[] = {
      "/*\n  File autogenerated by quillet version 9\n  generated with the following command:\n"
      "  quillet -i x.qsp\n\n",
      "#include <string.h>\n",
      "#define FIX_UNUSED(X) (void) (X) /* avoid warnings for unused params */\n",
      "#define QUILLET_STRTOLD(text, end) strtold (text, end)\n#else\n"
      "#define QUILLET_STRTOLD(text, end) strtod (text, end)\n#endif\n",
      "#include <getopt.h>\n\n#include \"dir/cmd.h\"\n\n",
      "const char *args_purpose = \"the purpose\";\n",
      "const char *args_usage = \"Usage:  [OPTIONS]...\";\n",
      "const char *args_versiontext = \"the version text\";\n",
      "const char *args_description = \"the description\";\n",
      "const char *args_detailed_help[] = {\n  <detailed_help@2>  0\n};\n",
      "static void\ninit_full_help_array(void)\n{\n  <full_help@2>\n}\n\n"
      "const char *args_full_help[8];\n",
      "static void\ninit_help_array(void)\n{\n  <help@2>\n}\n\nconst char *args_help[7];\n",
      "typedef enum {ARG_NO\n  , ARG_FLAG\n  , ARG_STRING\n  , ARG_INT\n  , ARG_SHORT\n"
      "  , ARG_LONG\n  , ARG_FLOAT\n  , ARG_DOUBLE\n  , ARG_LONGDOUBLE\n  , ARG_LONGLONG\n"
      "  , ARG_ENUM\n} cmd_arg_type;\n",
      "static void\nclear_given (struct args *args_info);\nstatic void\n"
      "clear_args (struct args *args_info);\n",
      "static int\ncmd_internal (int argc, char **argv, struct args *args_info,\n",
      "static int\ncmd_required2 (struct args *args_info, const char *prog_name, "
      "const char *additional_error);\n",
      "struct line_list\n{\n",
      "static void\nfree_cmd_list(void)\n",
      "<option_values@0>\n",
      "static char *\nquillet_strdup (const char *s);\n",
      "static void\nclear_given (struct args *args_info)\n{\n  <given_init@2>\n}\n",
      "static void\nclear_args (struct args *args_info)\n{\n  FIX_UNUSED (args_info);\n"
      "  <clear_arg@2>\n}\n",
      "static void\ninit_args_info(struct args *args_info)\n"
      "{\n  init_full_help_array();\n  init_help_array();\n  <init_args_info@2>\n}\n",
      "void\ncmd_print_version (void)\n",
      "static void\nprint_help_common(void)\n",
      "void\ncmd_print_help (void)\n{\n  int i = 0;\n  init_help_array();\n  print_help_common();\n",
      "void\ncmd_print_full_help (void)\n{\n  int i = 0;\n  init_full_help_array();\n",
      "void\ncmd_print_detailed_help (void)\n",
      "void\ncmd_init (struct args *args_info)\n",
      "  args_info->inputs = 0;\n  args_info->inputs_num = 0;\n}\n",
      "void\ncmd_params_init(struct cmd_params *params)\n",
      "struct cmd_params *\ncmd_params_create(void)\n",
      "static void\nfree_string_field (char **s)\n",
      "\n<generic_list_support@0>\n",
      "static void\nfree_multiple_field(unsigned int len, void *arg, char ***orig)\n",
      "static void\nfree_multiple_string_field(unsigned int len, char ***arg, char ***orig)\n",
      "static void\ncmd_release (struct args *args_info)\n{\n  unsigned int i;\n  <free@2>\n",
      "  free (args_info->inputs);\n  args_info->inputs = 0;\n  args_info->inputs_num = 0;\n\n"
      "  clear_given (args_info);\n}\n",
      "\n<check_possible_values@0>\n",
      "static void\nwrite_option_line(",
      "static void\nwrite_into_file(FILE *outfile, const char *opt, const char *arg, "
      "const char *values[])\n",
      "static void\nwrite_multiple_into_file(FILE *outfile, unsigned int len, const char *opt, "
      "char **arg, "
      "const char *values[])\n",
      "int\ncmd_dump(FILE *outfile, struct args *args_info)\n",
      "  save_failed = 0;\n  <file_save_loop@2>\n",
      "int\ncmd_file_save(const char *filename, struct args *args_info)\n",
      "void\ncmd_free (struct args *args_info)\n",
      "char *\nquillet_strdup (const char *s)\n{\n",
      "\n<multiple_token_functions@0>\n",
      "\n<check_multiple_occurrences@0>\n",
      "\n<reset_groups@0>\nint\ncmd (int argc, char **argv, struct args *args_info)\n",
      "int\ncmd_ext (int argc, char **argv, struct args *args_info,\n",
      "  result = cmd_internal (argc, argv, args_info, params, 0);\n\n  <final>\n  return result;\n}\n",
      "int\ncmd2 (int argc, char **argv, struct args *args_info, int override, int initialize, "
      "int check_required)\n",
      "int\ncmd_required (struct args *args_info, const char *prog_name)\n{\n"
      "  int result = EXIT_SUCCESS;\n",
      "static int\ncmd_required2 (struct args *args_info, const char *prog_name, "
      "const char *additional_error)\n{\n",
      "  /* checks for required options */\n  <handle_required@2>\n\n"
      "  /* checks for dependences among options */\n  <handle_dependencies@2>\n"
      "  <operands_check@2>\n\n  return error_occurred;\n}\n",
      "\nstatic char *package_name = 0;\n",
      "\n<update_arg@0>\n",
      "\n<multiple_list_functions@0>\n",
      "static int\ncheck_modes(\n",
      "\n<environment_functions@0>\n",
      "static int\ncmd_internal (\n",
      "  union generic_value multiple_default_value;\n\n  <list_def@2>\n  int error_occurred = 0;\n",
      "  package_name = (argc > 0 && argv[0]) ? argv[0] : (char *) CMD_PACKAGE;\n",
      "  optarg = 0;\n  optind = 0;\n  opterr = params->print_errors;\n  optopt = '?';\n",
      "      static struct option long_options[] = {\n        <long_option_struct@8>\n"
      "        { 0,  0, 0, 0 }\n      };\n",
      "      c = getopt_long (argc, argv, \"hVx:\", long_options, &option_index);\n",
      "      switch (c)\n        {\n        <handle_option@8>\n"
      "        case 0:\t/* Long option with no short option */\n"
      "          <handle_no_short_option@10>\n"
      "          break;\n"
      "        case '?':\t/* Invalid option.  */\n",
      "        default:\t/* bug: option not considered.  */\n",
      "    } /* while */\n\n  <read_environment@2>\n  <handle_group@2>\n  <string_defaults_check@2>\n  <multiple_fill_array@2>\n\n"
      "  <update_multiple_given@2>\n  <check_modes@2>\n\n  if (check_required)\n",
      "      error_occurred += cmd_required2 (args_info, package_name, additional_error);\n",
      "    }\n\n  if ( error_occurred )\n    return (EXIT_FAILURE);\n",
      "      /* the unnamed options of an earlier call are replaced */\n",
      "  return 0;\n\nno_memory:\n",
      "failure:\n  <list_free@2>\n  return (EXIT_FAILURE);\n}\n",
      "\n<conf_parser_functions@0>\n",
      "\n<string_parser_functions@0>\n",
  };
  std::size_t at = 0;
  for (const char *piece : in_order) {
    std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order:\n" << piece;
    at = found + std::string(piece).size();
  }
  EXPECT_EQ(text.substr(at), "");
}

TEST(CSourceTest, EachConditionSwitchesItsItems) {
  struct item_case {
    const char *what;
    std::function<void(c_source_gen_class &)> set;
    std::vector<const char *> pieces;
    bool base_question_mark = true;  // handle_question_mark of the source without the flag
  };
  const item_case cases[] = {
      {"without a package the usage splices the package macro",
       [](c_source_gen_class &s) { s.no_package = true; },
       {"const char *args_usage = \"Usage: \" CMD_PACKAGE \" [OPTIONS]...\";\n"}},
      {"required checks",
       [](c_source_gen_class &s) { s.has_required_checks = true; },
       {"static int\ncmd_required2 (", "<handle_required@2>", "<handle_dependencies@2>",
        "cmd_required2(args_info, prog_name, 0) > 0", "if (check_required)"}},
      {"the line list of the extra parsers",
       [](c_source_gen_class &s) { s.has_cmd_list = true; },
       {"struct line_list\n", "static struct line_list *cmd_line_list = 0;\n",
        "free_cmd_list(void)"}},
      {"strdup helper",
       [](c_source_gen_class &s) { s.gen_strdup = true; },
       {"static char *\nquillet_strdup (const char *s);",
        "char *\nquillet_strdup (const char *s)\n{"}},
      {"free_string_field",
       [](c_source_gen_class &s) { s.feat.has_options_with_type = true; },
       {"free_string_field (char **s)"}},
      {"accepted values",
       [](c_source_gen_class &s) { s.feat.has_values = true; },
       {"<check_possible_values@0>", "    found = check_possible_values(arg, values);\n",
        "    comment = values[found];\n"}},
      {"multiple options",
       [](c_source_gen_class &s) { s.feat.has_multiple_options = true; },
       {"write_multiple_into_file(FILE *outfile", "<check_multiple_occurrences@0>"}},
      {"typed multiple options, not all strings",
       [](c_source_gen_class &s) { s.feat.has_multiple_options_with_type = true; },
       {"<generic_list_support@0>", "free_multiple_field(unsigned int len",
        "<multiple_token_functions@0>", "<multiple_list_functions@0>"}},
      {"typed multiple string options",
       [](c_source_gen_class &s) {
         s.feat.has_multiple_options_with_type = s.feat.has_multiple_options_string =
             s.feat.has_multiple_options_all_string = true;
       },
       {"free_multiple_string_field(unsigned int len"}},
      {"a multiple default",
       [](c_source_gen_class &s) { s.feat.has_typed_multiple_with_default = true; },
       {"  union generic_value multiple_default_value;\n"}},
      {"update_arg", [](c_source_gen_class &s) { s.has_update_arg = true; }, {"<update_arg@0>"}},
      {"mode checks",
       [](c_source_gen_class &s) { s.feat.has_mode_checks = true; },
       {"static int\ncheck_modes(\n  int given1[], const char *options1[],\n"}},
      {"long double options",
       [](c_source_gen_class &s) { s.feat.has_arg_type[ARG_LONGDOUBLE] = true; },
       {"#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L) || "
        "(defined(__cplusplus) && __cplusplus >= 201103L)\n"
        "#define QUILLET_STRTOLD(text, end) strtold (text, end)\n"}},
      {"unnamed options",
       [](c_source_gen_class &s) { s.handle_unnamed = true; },
       {"  args_info->inputs = 0;\n  args_info->inputs_num = 0;\n}\n",
        "      i = optind;\n      while (i < argc)\n        if (argv[i++] == argv[0]) {\n",
        "          if (found_prog_name && argv[optind] == argv[0])\n", "no_memory:\n"}},
      {"counted operands: the required checks follow their collection",
       [](c_source_gen_class &s) {
         s.has_required_checks = s.handle_unnamed = s.operands_counted = true;
       },
       {"      args_info->inputs_num = inputs_num;\n    }\n\n"
        "  /* the required checks count the operands, so they follow their collection */\n"
        "  if (check_required && cmd_required2 (args_info, package_name, additional_error))\n"
        "    return (EXIT_FAILURE);\n\n  return 0;\n"}},
      {"the generic '?' case",
       [](c_source_gen_class &s) { s.feat.has_question_mark = false; },
       {"        case '?':\t/* Invalid option.  */\n"
        "          /* `getopt_long' already printed an error message.  */\n"
        "          goto failure;\n\n"
        "        default:"},
       false},
      {"an option claims '?': optopt is primed with 256",
       [](c_source_gen_class &s) { s.feat.has_question_mark = true; },
       {"      { \"prime\",\t1, NULL, 256 },\n",
        "    opterr = 0;\n    getopt_long (2, prime_argv, \"\", prime_options, NULL);\n\n"
        "    optarg = 0;\n    optind = 0;\n    opterr = params->print_errors;\n  }\n"}},
      {"the embedded getopt",
       [](c_source_gen_class &s) { s.include_getopt = s.handle_unnamed = true; },
       {"\n<custom_getopt@0>\n\nstatic char *package_name = 0;",
        "  char *optarg;\n  int optind;\n  int opterr;\n  int optopt;\n",
        "      custom_optopt = optopt;\n\n"
        "      c = custom_getopt_long (argc, argv, \"hVx:\", long_options, &option_index);\n\n"
        "      optarg = custom_optarg;\n"}},
      {"the configuration-file parser",
       [](c_source_gen_class &s) { s.conf_parser = true; },
       {"<conf_parser_functions@0>"}},
      {"the string parser",
       [](c_source_gen_class &s) { s.string_parser = true; },
       {"<string_parser_functions@0>"}},
  };
  for (const item_case &c : cases) {
    c_source_gen_class off = marked_source();
    off.feat.has_question_mark = !c.base_question_mark;
    c_source_gen_class on = off;
    c.set(on);
    const std::string with = render(on), without = render(off);
    for (const char *piece : c.pieces) {
      EXPECT_TRUE(contains(with, piece)) << c.what << ": missing\n" << piece;
      EXPECT_FALSE(contains(without, piece)) << c.what << ": present without its flag\n" << piece;
    }
  }

  // What the flags leave in place of their items.
  c_source_gen_class none = marked_source();
  const std::string bare = render(none);
  for (const char *piece :
       {"int\ncmd_required (struct args *args_info, const char *prog_name)\n{\n"
        "  FIX_UNUSED (args_info);\n  FIX_UNUSED (prog_name);\n  return EXIT_SUCCESS;\n}\n",
        "  FIX_UNUSED (values);\n", "#include <getopt.h>\n",
        "static void\ncmd_release (struct args *args_info)\n{\n  <free@2>\n"
        "  clear_given (args_info);\n}\n",
        "  FIX_UNUSED (override);\n", "  FIX_UNUSED (check_required);\n",
        "  FIX_UNUSED (check_ambiguity);\n"})
    EXPECT_TRUE(contains(bare, piece)) << piece;
  none.include_getopt = true;
  EXPECT_FALSE(contains(render(none), "#include <getopt.h>"));
}

TEST(CSourceTest, HelpArraysTakeOneOfThreeShapes) {
  c_source_gen_class s = marked_source();
  std::string text = render(s);
  EXPECT_TRUE(contains(text, "const char *args_help[] = {\n  <help@2>  0\n};\n\ntypedef enum"));
  EXPECT_FALSE(contains(text, "init_help_array"));

  s.feat.has_hidden = true;
  text = render(s);
  EXPECT_TRUE(contains(text, "const char *args_full_help[] = {\n  <full_help@2>  0\n};\n\n"
                             "static void\ninit_help_array(void)\n{\n  <help@2>\n}\n\n"
                             "const char *args_help[7];\n\ntypedef enum"));
  EXPECT_TRUE(contains(text, "{\n  init_help_array();\n  <init_args_info@2>\n}\n"));
  EXPECT_FALSE(contains(text, "init_full_help_array"));

  s.feat.has_hidden = false;
  s.feat.has_details = true;
  text = render(s);
  EXPECT_TRUE(contains(text, "const char *args_detailed_help[] = {\n  <detailed_help@2>  0\n};\n\n"
                             "static void\ninit_help_array(void)\n"));
  EXPECT_FALSE(contains(text, "init_full_help_array"));
  EXPECT_FALSE(contains(text, "args_full_help"));
}

}  // namespace

// The parse checks the required options once: after the operands are
// collected when it counts them, before otherwise.
TEST(CSourceTest, CountedOperandsMoveTheRequiredChecks) {
  const char *const early = "  if (check_required)\n    {\n      error_occurred += cmd_required2";
  const char *const late = "  if (check_required && cmd_required2";
  c_source_gen_class s = marked_source();
  s.has_required_checks = s.handle_unnamed = true;
  const std::string before = render(s);
  s.operands_counted = true;
  const std::string after = render(s);
  EXPECT_TRUE(contains(before, early));
  EXPECT_FALSE(contains(before, late));
  EXPECT_FALSE(contains(after, early));
  EXPECT_TRUE(contains(after, late));
}
