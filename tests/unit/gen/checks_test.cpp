// The constraint checks of the generated source, rendered from small
// descriptions: the exact text of each check (messages, blanks, the escaping
// of user text in formats) and the group resets, which free every member
// before clearing it back to its default.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "gen/unit_names.h"
#include "gen/checks.h"
#include "gen/context.h"
#include "gen/features.h"
#include "option_records.h"

namespace {

using filler = void (*)(std::ostream &, unsigned, const gen_context &);

// Runs one generator over a description and returns what it wrote. The features are computed from
// the finished description, so a row must complete its changes before this call. The context is
// built from named locals, which live until the generator has returned.
std::string render(const description &desc, filler fill, unsigned indent) {
  const generator_options options;
  const features feat = compute_features(desc, options);
  // The expected texts depend on these two names: the resets take a struct quillet_args_info, and
  // the group counts fall back on CMDLINE_PARSER_PACKAGE.
  const generated_names names = program_names("cmdline_parser", "quillet_args_info");
  const gen_context ctx{desc, options, feat, names};
  std::ostringstream out;
  fill(out, indent, ctx);
  return out.str();
}

// A short_name of 0 means that the option has none, and messages then show the long name alone.
// The reference returned lets a row set further fields or pass the option on to multiple(),
// with_default() or in_group() in the same statement.
quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    arg_type_code type = ARG_NO, bool required = false) {
  return append_finished_option(desc.options, long_name, short_name, "d", type, required);
}

// One row: build fills an empty description, fill is the generator under test, and expected is its
// complete output at the given indent, blanks and line ends included.
struct check_case {
  const char *name;
  std::function<void(description &)> build;
  filler fill;
  unsigned indent;
  std::string expected;
};

// Failures name the row, not its bytes.
void PrintTo(const check_case &c, std::ostream *out) { *out << c.name; }

// The C expression passed for the last %s of a message; it yields an empty string when
// additional_error is null. It has to stay above check_cases, whose rows are joined from it when
// the table is initialized, in order of definition.
const std::string no_extra = "(additional_error ? additional_error : \"\")";

// The output of generate_handle_required starts without its first indent and ends with the blanks
// of a following line, so at indent 2 it closes with two blanks. The group and dependency checks
// at that indent begin with their blanks and end with a line feed.
const check_case check_cases[] = {
    {"RequiredOptionsBoundsAndGroups",
     [](description &d) {
       add(d, "size", 's', ARG_INT, 1);
       // An option of a mode is required only when the mode is in use, so its test begins with the
       // mode's counter. The blank in "fast mode" becomes an underscore in field names.
       add(d, "level", 0, ARG_INT, 1).mode_name = "fast mode";
       // Not required, so only the number of occurrences is checked. The bounds 2 and 3 do not
       // appear in the output, which reads tag_min and tag_max at run time.
       multiple(add(d, "tag", 't', ARG_STRING), 2, 3);
       // Required and multiple, so both checks are written, and both depend on the mode. The call
       // for the occurrences is there even without bounds.
       multiple(add(d, "item", 0, ARG_STRING, 1), {}, {}).mode_name = "fast mode";
       add(d, "plain", 'p');
       // A group that need not be used gets no check here. Only "out files", whose flag is true,
       // is tested for a counter of 0.
       d.groups["in"] = Group{"", false};
       d.groups["out files"] = Group{"", true};
       d.modes["fast mode"] = Mode{};
     },
     generate_handle_required, 2,
     "if (! args_info->size_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--size' ('-s') option required%s\\n\", prog_name, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  \n"
     "  if (args_info->fast_mode_mode_counter && ! args_info->level_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--level' option required%s\\n\", prog_name, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  \n"
     "  if (check_multiple_option_occurrences(prog_name, args_info->tag_given, "
     "args_info->tag_min, args_info->tag_max, \"'--tag' ('-t')\"))\n"
     "     error_occurred = 1;\n"
     "  \n"
     "  if (args_info->fast_mode_mode_counter && ! args_info->item_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--item' option required%s\\n\", prog_name, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  \n"
     "  if (args_info->fast_mode_mode_counter && check_multiple_option_occurrences(prog_name, "
     "args_info->item_given, args_info->item_min, args_info->item_max, \"'--item'\"))\n"
     "     error_occurred = 1;\n"
     "  \n"
     "  if (args_info->out_files_group_counter == 0)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group out files were given. One is "
     "required%s.\\n\", prog_name, args_info->out_files_group_counter, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  "},

    // A '%' of a name is doubled where the name is part of a format, and
    // kept where the name is an argument.
    {"PercentDoubledOnlyInFormats",
     [](description &d) {
       // The field names keep the '%' as well, as in p%_given; the row compares text and compiles
       // nothing.
       multiple(add(d, "p%", 0, ARG_INT, 1), 1, {});
       d.groups["g%"] = Group{"", true};
     },
     generate_handle_required, 0,
     "if (! args_info->p%_given)\n"
     "  {\n"
     "    fprintf (stderr, \"%s: '--p%%' option required%s\\n\", prog_name, " +
         no_extra + ");\n"
     "    error_occurred = 1;\n"
     "  }\n"
     "\n"
     "if (check_multiple_option_occurrences(prog_name, args_info->p%_given, "
     "args_info->p%_min, args_info->p%_max, \"'--p%'\"))\n"
     "   error_occurred = 1;\n"
     "\n"
     "if (args_info->g%_group_counter == 0)\n"
     "  {\n"
     "    fprintf (stderr, \"%s: %d options of group g%% were given. One is "
     "required%s.\\n\", prog_name, args_info->g%_group_counter, " +
         no_extra + ");\n"
     "    error_occurred = 1;\n"
     "  }\n"},

    {"GroupCountsAfterTheLoop",
     [](description &d) {
       // The groups are added in the opposite order to the output, which goes by name. Both get
       // the test for more than one option, whether required or not; only the wording differs,
       // "One" against "At most one". The program name comes from argv[0] here and not from
       // prog_name.
       d.groups["out files"] = Group{"", true};
       d.groups["in"] = Group{"", false};
     },
     generate_handle_group, 2,
     "  if (args_info->in_group_counter > 1)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group in were given. At most one is "
     "required%s.\\n\", (argv[0] ? argv[0] : CMDLINE_PARSER_PACKAGE), "
     "args_info->in_group_counter, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  if (args_info->out_files_group_counter > 1)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: %d options of group out files were given. One is "
     "required%s.\\n\", (argv[0] ? argv[0] : CMDLINE_PARSER_PACKAGE), "
     "args_info->out_files_group_counter, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},

    {"NoModeCheckWithOneMode",
     [](description &d) {
       // One mode has nothing to conflict with, so the output is empty.
       add(d, "x", 'x').mode_name = "a";
       d.modes["a"] = Mode{};
     },
     generate_check_modes, 2, ""},

    // Modes a (x, y) and b (z); a mode without options still takes part.
    {"ModeAgainstMode",
     [](description &d) {
       // z is added between x and y, yet the arrays of mode a list x and y together in the order
       // of the description. The != 0 reduces each count to 0 or 1, so that no entry can be
       // mistaken for the closing -1.
       add(d, "x", 'x').mode_name = "a";
       add(d, "z", 0).mode_name = "b";
       add(d, "y", 0).mode_name = "a";
       // The modes are added as b, a, c but paired by name, each pair once: a with b, a with c, b
       // with c.
       d.modes["b"] = Mode{};
       d.modes["a"] = Mode{};
       // With no options its arrays hold only their end marks, -1 and 0.
       d.modes["c"] = Mode{};
     },
     generate_check_modes, 2,
     "  \n"
     "  if (args_info->a_mode_counter && args_info->b_mode_counter) {\n"
     "    int a_given[] = {args_info->x_given != 0, args_info->y_given != 0,  -1};\n"
     "    const char *a_desc[] = {\"--x\", \"--y\",  0};\n"
     "    int b_given[] = {args_info->z_given != 0,  -1};\n"
     "    const char *b_desc[] = {\"--z\",  0};\n"
     "    error_occurred += check_modes(a_given, a_desc, b_given, b_desc);\n"
     "  }\n"
     "  if (args_info->a_mode_counter && args_info->c_mode_counter) {\n"
     "    int a_given[] = {args_info->x_given != 0, args_info->y_given != 0,  -1};\n"
     "    const char *a_desc[] = {\"--x\", \"--y\",  0};\n"
     "    int c_given[] = { -1};\n"
     "    const char *c_desc[] = { 0};\n"
     "    error_occurred += check_modes(a_given, a_desc, c_given, c_desc);\n"
     "  }\n"
     "  if (args_info->b_mode_counter && args_info->c_mode_counter) {\n"
     "    int b_given[] = {args_info->z_given != 0,  -1};\n"
     "    const char *b_desc[] = {\"--z\",  0};\n"
     "    int c_given[] = { -1};\n"
     "    const char *c_desc[] = { 0};\n"
     "    error_occurred += check_modes(b_given, b_desc, c_given, c_desc);\n"
     "  }\n"},

    // The test names the option depended upon by its variable name, which
    // need not be the long name made an identifier.
    {"Dependencies",
     [](description &d) {
       add(d, "a", 'a').depends_on = "b";
       add(d, "b", 'b');
       // This option is added before the one it names, and that one gets its variable name later
       // still. The name must therefore be looked up when the checks are written, not when the
       // option is added.
       add(d, "c", 0).depends_on = "q%";
       // The test uses q_pct_given, from the variable name, while the message shows the long name
       // with its '%' doubled for the format.
       add(d, "q%", 0).var_name = "q_pct";
     },
     generate_handle_dependencies, 2,
     "  if (args_info->a_given && ! args_info->b_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--a' ('-a') option depends on option 'b'%s\\n\", "
     "prog_name, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"
     "  if (args_info->c_given && ! args_info->q_pct_given)\n"
     "    {\n"
     "      fprintf (stderr, \"%s: '--c' option depends on option 'q%%'%s\\n\", "
     "prog_name, " +
         no_extra + ");\n"
     "      error_occurred = 1;\n"
     "    }\n"},

    // Group in holds one member of each kind; group many only multiple
    // members, which never reset it; group none no member at all.
    {"GroupResetFreesThenClearsToDefaults",
     [](description &d) {
       // An option outside any group appears in no reset.
       add(d, "outside", 'o', ARG_STRING);
       // The argument of a string is freed along with its original text and then replaced by a
       // fresh copy of the default. For the number, the double and the enum only the original text
       // is freed.
       in_group(with_default(add(d, "s", 's', ARG_STRING), "x"), "in");
       in_group(with_default(add(d, "n", 0, ARG_INT), "-3"), "in");
       // Without a default the value goes back to 0.
       in_group(add(d, "f", 0, ARG_DOUBLE), "in");
       // The default of an enum is written as its enumerator, e_arg_red, not as a string.
       in_group(with_default(add(d, "e", 0, ARG_ENUM), "red"), "in");
       // The free call takes m_given as an argument, so the frees must come before the lines that
       // set the counts to 0. Clearing first would pass it a count of 0.
       in_group(multiple(add(d, "m", 0, ARG_INT), {}, {}), "in");
       // The default "y" is not put back: a multiple option is cleared to a null array, and its
       // m_group counterpart k_group is cleared too.
       in_group(multiple(with_default(add(d, "k", 0, ARG_STRING), "y"), {}, {}), "in");
       // An option without an argument has only its count to clear.
       in_group(add(d, "plain", 0), "in");
       in_group(multiple(add(d, "only", 0, ARG_LONG), {}, {}), "many");
       // Only this group gets a function. It returns at once while the group's counter is 0 and
       // sets the counter to 0 as its last step.
       d.groups["in"] = Group{};
       d.groups["many"] = Group{};
       d.groups["none"] = Group{};
     },
     generate_reset_groups, 0,
     "static void\n"
     "reset_group_in(struct quillet_args_info *args_info)\n"
     "{\n"
     "  if (! args_info->in_group_counter)\n"
     "    return;\n"
     "\n"
     "  free_string_field (&(args_info->s_arg));\n"
     "  free_string_field (&(args_info->s_orig));\n"
     "  free_string_field (&(args_info->n_orig));\n"
     "  free_string_field (&(args_info->f_orig));\n"
     "  free_string_field (&(args_info->e_orig));\n"
     "  free_multiple_field (args_info->m_given, (void *)(args_info->m_arg), "
     "&(args_info->m_orig));\n"
     "  args_info->m_arg = 0;\n"
     "  free_multiple_string_field (args_info->k_given, &(args_info->k_arg), "
     "&(args_info->k_orig));\n"
     "  args_info->s_given = 0 ;\n"
     "  args_info->s_arg = quillet_strdup (\"x\");\n"
     "  args_info->s_orig = NULL;\n"
     "  args_info->n_given = 0 ;\n"
     "  args_info->n_arg = -3;\n"
     "  args_info->n_orig = NULL;\n"
     "  args_info->f_given = 0 ;\n"
     "  args_info->f_arg = 0;\n"
     "  args_info->f_orig = NULL;\n"
     "  args_info->e_given = 0 ;\n"
     "  args_info->e_arg = e_arg_red;\n"
     "  args_info->e_orig = NULL;\n"
     "  args_info->m_given = 0 ; args_info->m_group = 0 ;\n"
     "  args_info->m_arg = NULL;\n"
     "  args_info->m_orig = NULL;\n"
     "  args_info->k_given = 0 ; args_info->k_group = 0 ;\n"
     "  args_info->k_arg = NULL;\n"
     "  args_info->k_orig = NULL;\n"
     "  args_info->plain_given = 0 ;\n"
     "  args_info->in_group_counter = 0;\n"
     "}\n"
     "\n"},
};

class ChecksTest : public ::testing::TestWithParam<check_case> {};

TEST_P(ChecksTest, WritesTheChecks) {
  const check_case &c = GetParam();
  description desc;
  c.build(desc);
  // The whole output is compared, so an added blank or a changed line order fails the row.
  EXPECT_EQ(render(desc, c.fill, c.indent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fragments, ChecksTest, ::testing::ValuesIn(check_cases),
                         [](const ::testing::TestParamInfo<check_case> &row) {
                           // The row's name becomes part of the test's name. GoogleTest requires
                           // such names to be unique and made of letters, digits and underscores
                           // only.
                           return std::string(row.param.name);
                         });

// The source defines check_modes under the feature has_mode_checks; the mode
// checks must call it under exactly that condition.
TEST(ChecksConditionsTest, CheckModesIsCalledExactlyWhenDefined) {
  // Covers both sides of the limit: 0 and 1 mode, where no call may appear, and 2 and 3, where one
  // must.
  for (int modes = 0; modes <= 3; ++modes) {
    description desc;
    for (int i = 0; i < modes; ++i) {
      const std::string name(1, static_cast<char>('a' + i));
      desc.modes[name] = Mode{};
      // Each mode gets one option of its own, so with two modes the description has oa in a and ob
      // in b.
      add(desc, "o" + name, 0).mode_name = name;
    }
    SCOPED_TRACE(modes);
    // The opening parenthesis makes the search match a call in the generated text.
    const bool calls =
        render(desc, generate_check_modes, 2).find("check_modes(") != std::string::npos;
    EXPECT_EQ(calls, compute_features(desc, generator_options()).has_mode_checks);
    // The comparison above would also pass if the call and the feature were wrong in the same way;
    // this one fixes the limit at two modes.
    EXPECT_EQ(calls, modes >= 2);
  }
}

}  // namespace
