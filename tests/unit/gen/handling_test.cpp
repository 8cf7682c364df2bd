// The parse loop's option handling: the long-option table, the short-option
// string and the switch branches, checked as whole texts for small
// descriptions built in place.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "gen/context.h"
#include "gen/features.h"
#include "gen/handling.h"
#include "option_records.h"

namespace {

using filler = void (*)(std::ostream &, unsigned, const gen_context &);
using builder = std::function<void(description &, generator_options &)>;

// Runs one filler on a description built from scratch, so no state passes from one case to the
// next. The build step has to come first: the features are computed from the finished description
// and options, and an option added after that would not be reflected in them.
std::string render(const builder &build, filler fill, unsigned indent) {
  description desc;
  generator_options options;
  build(desc, options);
  const features feat = compute_features(desc, options);
  generated_names names;
  // The prefix of the generated functions and arrays, which the expected texts repeat in
  // cmdline_parser_free or cmdline_parser_color_values. The other names keep their defaults.
  names.parser_name = "cmdline_parser";
  const gen_context ctx{desc, options, feat, names};
  std::ostringstream out;
  fill(out, indent, ctx);
  return out.str();
}

quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    const std::string &text, arg_type_code type = ARG_NO) {
  return append_finished_option(desc.options, long_name, short_name, text, type);
}

// An update_arg call of an option without argument, as every branch of
// such an option writes it (at indent 2), after the empty line that comes
// before the storing call of every single option.
std::string plain_update(const std::string &var, const std::string &long_name, char short_name) {
  // The variable and the long name are separate parameters because they differ once a dash is
  // involved: the option full-help is stored in full_help_given but passed to update_arg as
  // "full-help". An option without a short name is written with '-', so callers pass that
  // character and not 0.
  return "  \n"
         "    if (update_arg( 0 , \n"
         "         0 , &(args_info->" + var + "_given),\n"
         "        &(local_args_info." + var + "_given), optarg, 0, 0, ARG_NO,\n"
         "        check_ambiguity, override, 0, 0,\n"
         "        \"" + long_name + "\", '" + std::string(1, short_name) + "',\n"
         "        additional_error))\n"
         "      goto failure;\n";
}

const char *const help_branches =
    "  case 'h':\t/* Print help and exit.  */\n"
    "    cmdline_parser_print_help ();\n"
    "    local_args_info = cleared_args_info;\n"
    "    cmdline_parser_free (&local_args_info);\n"
    "    exit (EXIT_SUCCESS);\n"
    "\n"
    "  case 'V':\t/* Print version and exit.  */\n"
    "    cmdline_parser_print_version ();\n"
    "    local_args_info = cleared_args_info;\n"
    "    cmdline_parser_free (&local_args_info);\n"
    "    exit (EXIT_SUCCESS);\n"
    "\n";

// A description's own full-help and detailed-help, without hidden options
// or details, under --no-handle-help.
void help_views_handled_by_the_program(description &d, generator_options &o) {
  o.no_handle_help = true;
  add(d, "full-help", 'F', "all of it");
  add(d, "detailed-help", 0, "every detail");
}

// One row of the table: a description to build, the group of branches to generate from it, and the
// complete text that must come out.
struct branch_case {
  // Also becomes part of the test's name through case_name, so it has to be unique in the table
  // and made of letters and digits, as GoogleTest demands of parameter names.
  const char *name;
  builder build;
  bool with_short;  // the `case` branches, else those inside `case 0`
  std::string expected;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const branch_case &c, std::ostream *out) { *out << c.name; }

class BranchTest : public ::testing::TestWithParam<branch_case> {};

// The indent of 2 is part of the expectation: the expected texts start their `case` and `if` lines
// with two spaces, and statements inside a branch with four.
TEST_P(BranchTest, WritesTheBranches) {
  const branch_case &c = GetParam();
  filler fill = c.with_short ? generate_handle_option : generate_handle_no_short_option;
  EXPECT_EQ(render(c.build, fill, 2), c.expected);
}

const branch_case branch_cases[] = {
    {"Flag",
     [](description &d, generator_options &) {
       add(d, "verbose", 'f', "verbose flag", ARG_FLAG).flag_default = false;
     },
     true,
     "  case 'f':\t/* verbose flag.  */\n"
     "  \n"
     "  \n"
     "    if (update_arg((void *)&(args_info->verbose_flag), 0, &(args_info->verbose_given),\n"
     "        &(local_args_info.verbose_given), optarg, 0, 0, ARG_FLAG,\n"
     "        check_ambiguity, override, 1, 0, \"verbose\", 'f',\n"
     "        additional_error))\n"
     "      goto failure;\n"
     "  \n"
     "    break;\n"},
    {"TypedWithValuesAndDefault",
     [](description &d, generator_options &) {
       with_default(with_values(add(d, "color", 'c', "the color", ARG_STRING), {"red", "green"}),
                    "red");
     },
     true,
     "  case 'c':\t/* the color.  */\n"
     "  \n"
     "  \n"
     "    if (update_arg( (void *)&(args_info->color_arg), \n"
     "         &(args_info->color_orig), &(args_info->color_given),\n"
     "        &(local_args_info.color_given), optarg, cmdline_parser_color_values, \"red\", "
     "ARG_STRING,\n"
     "        check_ambiguity, override, 0, 0,\n"
     "        \"color\", 'c',\n"
     "        additional_error))\n"
     "      goto failure;\n"
     "  \n"
     "    break;\n"},
    // A line feed of the default becomes an escape; its escaped quote stays.
    {"MultipleTyped",
     [](description &d, generator_options &) {
       with_default(multiple(add(d, "name", 'n', "names", ARG_STRING)), "x\ny\\\"z");
     },
     true,
     "  case 'n':\t/* names.  */\n"
     "  \n"
     "    if (update_multiple_arg_temp(&name_list, \n"
     "        (void *)&(args_info->name_arg), &(args_info->name_orig), args_info->name_given,\n"
     "        &(local_args_info.name_given), optarg, 0, \"x\\ny\\\"z\", ARG_STRING,\n"
     "        \"name\", 'n',\n"
     "        additional_error))\n"
     "      goto failure;\n"
     "  \n"
     "    break;\n"},
    // Counted once in the structure, and in this call's own counter.
    {"MultipleUntypedGroupMember",
     [](description &d, generator_options &) {
       // Without an argument there is no value to store, so the branch counts directly and calls
       // no update function. Given twice in one call, starting from zero, tag_given and the local
       // group counter reach 2, while tag_group lets args_info->g_group_counter rise just once, to
       // 1.
       multiple(add(d, "tag", 0, "tag")).group_name = "g";
     },
     false,
     "  /* tag.  */\n"
     "  if (option_index == 0)\n"
     "  {\n"
     "  \n"
     "    local_args_info.tag_given++;\n"
     "    if (!args_info->tag_group)\n"
     "      {\n"
     "        args_info->tag_group = 1;\n"
     "        args_info->g_group_counter += 1;\n"
     "      }\n"
     "    local_args_info.g_group_counter += 1;\n"
     "  \n"
     "  }\n"
     "  \n"},
    // Resets only when no member was counted in this call (nor the option is
    // left to the ambiguity check); counted only when update_arg counted it.
    {"SingleGroupMember",
     [](description &d, generator_options &) {
       // Both names are turned into identifiers: "input src" becomes input_src and "in-file"
       // becomes in_file, while the literal passed to update_arg keeps the dash. The reset stands
       // before the storing call, so it cannot touch the value that this occurrence stores.
       add(d, "in-file", 'i', "input file", ARG_STRING).group_name = "input src";
     },
     true,
     "  case 'i':\t/* input file.  */\n"
     "  \n"
     "    if (args_info->input_src_group_counter && override\n"
     "        && ! local_args_info.input_src_group_counter\n"
     "        && ! (check_ambiguity && args_info->in_file_given))\n"
     "      reset_group_input_src (args_info);\n"
     "  \n"
     "    if (update_arg( (void *)&(args_info->in_file_arg), \n"
     "         &(args_info->in_file_orig), &(args_info->in_file_given),\n"
     "        &(local_args_info.in_file_given), optarg, 0, 0, ARG_STRING,\n"
     "        check_ambiguity, override, 0, 0,\n"
     "        \"in-file\", 'i',\n"
     "        additional_error))\n"
     "      goto failure;\n"
     "    if (local_args_info.in_file_given)\n"
     "      {\n"
     "        args_info->input_src_group_counter += 1;\n"
     "        local_args_info.input_src_group_counter += 1;\n"
     "      }\n"
     "  \n"
     "    break;\n"},
    {"ModeMember",
     [](description &d, generator_options &) { add(d, "fast", 'F', "go fast").mode_name = "run mode"; },
     true,
     "  case 'F':\t/* go fast.  */\n"
     "    args_info->run_mode_mode_counter += 1;\n"
     "  \n" +
         plain_update("fast", "fast", 'F') +
         "  \n"
         "    break;\n"},
    // The option '?' fails when getopt reported an error; its description
    // cannot end the comment.
    {"QuestionMark",
     [](description &d, generator_options &) { add(d, "query", '?', "what */ now"); },
     true,
     "  case '?':\t/* what * / now.  */\n"
     "  \n"
     "    if (optopt != 256) /* '?' with optopt changed from 256 is an error reported by "
     "getopt */\n"
     "      goto failure;\n"
     "  \n" +
         plain_update("query", "query", '?') +
         "  \n"
         "    break;\n"},
    {"TwoLongOnly",
     [](description &d, generator_options &) {
       // The first option of the chain opens with `if` and the next with `else if`, so the output
       // depends on the position among the options without a short name.
       add(d, "alpha", 0, "a", ARG_INT);
       // An empty description still gets its comment, which then consists of the closing full stop
       // alone.
       add(d, "beta", 0, "");
     },
     false,
     "  /* a.  */\n"
     "  if (option_index == 0)\n"
     "  {\n"
     "  \n"
     "  \n"
     "    if (update_arg( (void *)&(args_info->alpha_arg), \n"
     "         &(args_info->alpha_orig), &(args_info->alpha_given),\n"
     "        &(local_args_info.alpha_given), optarg, 0, 0, ARG_INT,\n"
     "        check_ambiguity, override, 0, 0,\n"
     "        \"alpha\", '-',\n"
     "        additional_error))\n"
     "      goto failure;\n"
     "  \n"
     "  }\n"
     "  /* .  */\n"
     "  else if (option_index == 1)\n"
     "  {\n"
     "  \n" +
         plain_update("beta", "beta", '-') +
         "  \n"
         "  }\n"
         "  \n"},
    // The branch compares the index of the option's entry in the table,
    // which counts the options with a short name too.
    {"LongOnlyAfterShortNamed",
     [](description &d, generator_options &) {
       add(d, "alpha", 'a', "");
       add(d, "beta", 0, "");
     },
     false,
     "  /* .  */\n"
     "  if (option_index == 1)\n"
     "  {\n"
     "  \n" +
         plain_update("beta", "beta", '-') +
         "  \n"
         "  }\n"
         "  \n"},
    {"HelpAndVersionHandled",
     [](description &d, generator_options &) {
       // These two are recognised by their long names and get print-and-exit branches in place of
       // a storing call. The third option, alpha, has no short name and so must leave no trace
       // among the `case` branches.
       add(d, "help", 'h', "Print help and exit");
       add(d, "version", 'V', "Print version and exit");
       add(d, "alpha", 0, "a");
     },
     true, help_branches},
    // Only help branches in `case 0`: it still ends with its break.
    {"HelpBranchesWithoutShortNames",
     [](description &d, generator_options &) {
       // Each of these branches is a closed `if` without an `else`, which works because its body
       // ends in exit.
       add(d, "help", 0, "Print help and exit");
       add(d, "full-help", 0, "Print help, including hidden options, and exit");
       add(d, "version", 0, "Print version and exit");
       // The hidden option is what gives full-help something more to show, and with it a print
       // function to call. Its own short name 'h' keeps it out of the text expected here and
       // leaves help with a long name only.
       add(d, "secret", 'h', "s").hidden = true;
     },
     false,
     "  if (option_index == 0) {\n"
     "    cmdline_parser_print_help ();\n"
     "    local_args_info = cleared_args_info;\n"
     "    cmdline_parser_free (&local_args_info);\n"
     "    exit (EXIT_SUCCESS);\n"
     "  }\n"
     "\n"
     "  if (option_index == 1) {\n"
     "    cmdline_parser_print_full_help ();\n"
     "    local_args_info = cleared_args_info;\n"
     "    cmdline_parser_free (&local_args_info);\n"
     "    exit (EXIT_SUCCESS);\n"
     "  }\n"
     "\n"
     "  if (option_index == 2) {\n"
     "    cmdline_parser_print_version ();\n"
     "    local_args_info = cleared_args_info;\n"
     "    cmdline_parser_free (&local_args_info);\n"
     "    exit (EXIT_SUCCESS);\n"
     "  }\n"
     "\n"},
    {"NothingWithoutShortName",
     [](description &d, generator_options &) { add(d, "alpha", 'a', "a"); }, false,
     ""},
    // Handled by the program: stored, the lists of multiple options freed,
    // return; the help option keeps its own (here: no) short name.
    {"HelpReturnsFreeingLists",
     [](description &d, generator_options &o) {
       // Turns the help branch from print-and-exit into an ordinary storing call followed by
       // clean-up and return 0.
       o.no_handle_help = true;
       add(d, "help", 0, "Print help and exit");
       // The second argument of free_list follows the type: 1 for the string option file, 0 for
       // the integer option num. The option tag takes no argument, so it has no list and no
       // free_list line.
       multiple(add(d, "file", 'f', "files", ARG_STRING));
       multiple(add(d, "num", 'n', "numbers", ARG_INT));
       multiple(add(d, "tag", 't', "tags"));
     },
     false,
     "  /* Print help and exit.  */\n"
     "  if (option_index == 0)\n"
     "  {\n"
     "  \n" +
         plain_update("help", "help", '-') +
         "    free_list (&file_list, 1 );\n"
         "    free_list (&num_list, 0 );\n"
         "    local_args_info = cleared_args_info;\n"
         "    cmdline_parser_free (&local_args_info);\n"
         "    return 0;\n"
         "  \n"
         "  }\n"
         "  \n"},
    {"VersionReturns",
     [](description &d, generator_options &o) {
       // The counterpart for version, here in a `case` branch. No multiple option exists, so no
       // free_list line comes between the storing call and the freeing of local_args_info.
       o.no_handle_version = true;
       add(d, "version", 'V', "Print version and exit");
     },
     true,
     "  case 'V':\t/* Print version and exit.  */\n"
     "  \n" +
         plain_update("version", "version", 'V') +
         "    local_args_info = cleared_args_info;\n"
         "    cmdline_parser_free (&local_args_info);\n"
         "    return 0;\n"
         "  \n"
         "    break;\n"},
    // A full-help of the description's own without hidden options has no
    // print function: an ordinary option.  A detailed-help with details is
    // handled under its own short name and description.
    {"DescriptionDefinedHelpViews",
     [](description &d, generator_options &) {
       add(d, "full-help", 'F', "all of it");
       add(d, "detailed-help", 'D', "every detail").details = "more";
     },
     true,
     "  case 'F':\t/* all of it.  */\n"
     "  \n" +
         plain_update("full_help", "full-help", 'F') +
         "  \n"
         "    break;\n"
         "  case 'D':\t/* every detail.  */\n"
         "    cmdline_parser_print_detailed_help ();\n"
         "    local_args_info = cleared_args_info;\n"
         "    cmdline_parser_free (&local_args_info);\n"
         "    exit (EXIT_SUCCESS);\n"
         "\n"},
    // Under --no-handle-help the program prints them: recorded, then the
    // return, also without hidden options or details (no view generated).
    {"DescriptionDefinedHelpViewsReturnWithShortName",
     help_views_handled_by_the_program, true,
     "  case 'F':\t/* Print help, including hidden options, and exit.  */\n"
     "  \n" +
         plain_update("full_help", "full-help", 'F') +
         "    local_args_info = cleared_args_info;\n"
         "    cmdline_parser_free (&local_args_info);\n"
         "    return 0;\n"
         "  \n"
         "    break;\n"},
    {"DescriptionDefinedHelpViewsReturnWithoutShortName",
     help_views_handled_by_the_program, false,
     "  /* Print help, including all details and hidden options, and exit.  */\n"
     "  if (option_index == 1)\n"
     "  {\n"
     "  \n" +
         plain_update("detailed_help", "detailed-help", '-') +
         "    local_args_info = cleared_args_info;\n"
         "    cmdline_parser_free (&local_args_info);\n"
         "    return 0;\n"
         "  \n"
         "  }\n"
         "  \n"},
};

// GoogleTest appends the result to the test name, giving for example
// Handling/BranchTest.WritesTheBranches/Flag.
std::string case_name(const ::testing::TestParamInfo<branch_case> &param) {
  return param.param.name;
}

// Makes one test per row, so a new row in the table needs no further registration.
INSTANTIATE_TEST_SUITE_P(Handling, BranchTest, ::testing::ValuesIn(branch_cases), case_name);

// One table line and one piece of the short-option string per option kind.
// An option without a short name has 257 plus its place in the table as its
// value, so that two of them never share one.
TEST(HandlingTest, LongOptionTableAndShortOptionString) {
  const builder build = [](description &d, generator_options &) {
    add(d, "help", 'h', "Print help and exit");
    add(d, "flag", 'f', "f", ARG_FLAG).flag_default = true;
    add(d, "int", 'i', "i", ARG_INT);
    add(d, "opt", 's', "s", ARG_STRING).arg_optional = true;
    add(d, "ratio", 0, "r", ARG_DOUBLE);
    add(d, "query", '?', "q");
    add(d, "ratio-max", 0, "m", ARG_DOUBLE);
  };
  EXPECT_EQ(render(build, generate_long_option_struct, 8),
            "        { \"help\",\t0, NULL, 'h' },\n"
            "        { \"flag\",\t0, NULL, 'f' },\n"
            "        { \"int\",\t1, NULL, 'i' },\n"
            "        { \"opt\",\t2, NULL, 's' },\n"
            "        { \"ratio\",\t1, NULL, 261 },\n"
            "        { \"query\",\t0, NULL, '?' },\n"
            "        { \"ratio-max\",\t1, NULL, 263 },\n");

  description desc;
  generator_options options;
  build(desc, options);
  const features feat = compute_features(desc, options);
  const generated_names names;
  EXPECT_EQ(generate_getopt_string(gen_context{desc, options, feat, names}), "hfi:s::?");
}

}  // namespace
