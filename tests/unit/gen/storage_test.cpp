// The storage pieces of the generated source: the per-option statements that
// clear, initialise, free, collect, merge and save the argument structure,
// and the conversion and storage functions written under their conditions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gen/unit_names.h"
#include "gen/features.h"
#include "gen/option_roles.h"
#include "gen/storage.h"
#include "option_records.h"
#include "text/help_text.h"

namespace {

using filler = void (*)(std::ostream &, unsigned, const gen_context &);

// A description of its own and the context the fillers read.
struct model {
  description desc;
  generator_options options;
  // Both methods below recompute this before building the context, so edits a test makes to desc
  // or options take effect on the next call. Read directly, it holds the result of the last call
  // and is stale after any later edit.
  features feat;
  // The parser name shows up in expected text such as cmdline_parser_o_values and the structure
  // name in quillet_args_info_help. A test may overwrite a name before calling run, as the flags
  // model with my_parser does.
  generated_names names = program_names("cmdline_parser", "quillet_args_info");

  // The help text is derived from the name, so "o" gets "o text". The options are held through
  // pointers, so the returned reference stays usable after further options are added; the compile
  // test keeps one option while it adds the next and then changes the first.
  quillet_option &add(const std::string &long_name, arg_type_code type = ARG_NO, char short_name = 0) {
    return append_finished_option(desc.options, long_name, short_name, long_name + " text", type);
  }

  // Call this after the model is complete, since the features are computed from the options
  // present at that moment. One model can be run through several fillers in turn, because each
  // call starts with an empty stream and returns just that filler's text.
  std::string run(filler fill, unsigned indent = 2) {
    feat = compute_features(desc, options);
    const gen_context ctx{desc, options, feat, names};
    std::ostringstream out;
    fill(out, indent, ctx);
    return out.str();
  }

  // Asks the condition directly instead of generating text, but refreshes the features first in
  // the same way as run, because the answer depends on whether any option is hidden or has
  // details.
  bool needs_update_arg() {
    feat = compute_features(desc, options);
    return uses_update_arg(gen_context{desc, options, feat, names});
  }
};

bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// Clearing, freeing and saving, per kind of option; the inline pieces at
// indent 2 end every line with a line feed and two blanks.
TEST(StorageFragments, ClearFreeAndSaveByKindOfOption) {
  // One option setup and the exact text expected from three fillers: generate_clear_arg,
  // generate_free and generate_file_save_loop. An empty string means that the filler must write
  // nothing at all for that kind of option.
  struct kind_case {
    const char *what;
    std::function<void(model &)> setup;
    const char *clear;
    const char *free;
    const char *save;
  };
  // Field names and user-visible names differ: "o-x" is o_x in the structure but stays "o-x" in
  // the saved file, and the enum value "b-c" becomes o_arg_bMINUS_c. A multiple option is cleared
  // to NULL even with a default, which generate_multiple_fill_array applies at the end of the
  // parse. Freeing a multiple int passes the array pointer by value, so a separate statement
  // resets the field to 0; the string variant passes the field's address and needs none.
  const kind_case cases[] = {
      {"no argument: given and help only", [](model &m) { m.add("o"); }, "", "",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", 0, 0 );\n  "},
      {"flag on: its flag line only",
       [](model &m) { m.add("o", ARG_FLAG).flag_default = true; }, "args_info->o_flag = 1;\n  ", "",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", 0, 0 );\n  "},
      {"flag off", [](model &m) { m.add("o", ARG_FLAG).flag_default = false; },
       "args_info->o_flag = 0;\n  ", "",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", 0, 0 );\n  "},
      {"string with default",
       [](model &m) { with_default(m.add("o-x", ARG_STRING), "x"); },
       "args_info->o_x_arg = quillet_strdup (\"x\");\n  args_info->o_x_orig = NULL;\n  ",
       "free_string_field (&(args_info->o_x_arg));\n  free_string_field (&(args_info->o_x_orig));\n  ",
       "if (args_info->o_x_given)\n"
       "    write_into_file(outfile, \"o-x\", args_info->o_x_orig, 0);\n  "},
      {"string without default", [](model &m) { m.add("o", ARG_STRING); },
       "args_info->o_arg = NULL;\n  args_info->o_orig = NULL;\n  ",
       "free_string_field (&(args_info->o_arg));\n  free_string_field (&(args_info->o_orig));\n  ",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", args_info->o_orig, 0);\n  "},
      {"int without default: 0", [](model &m) { m.add("o", ARG_INT); },
       "args_info->o_arg = 0;\n  args_info->o_orig = NULL;\n  ", "free_string_field (&(args_info->o_orig));\n  ",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", args_info->o_orig, 0);\n  "},
      {"int with default", [](model &m) { with_default(m.add("o", ARG_INT), "5"); },
       "args_info->o_arg = 5;\n  args_info->o_orig = NULL;\n  ",
       "free_string_field (&(args_info->o_orig));\n  ",
       "if (args_info->o_given)\n    write_into_file(outfile, \"o\", args_info->o_orig, 0);\n  "},
      {"enum with default and values",
       [](model &m) { with_default(with_values(m.add("o", ARG_ENUM), {"a", "b-c"}), "b-c"); },
       "args_info->o_arg = o_arg_bMINUS_c;\n  args_info->o_orig = NULL;\n  ",
       "free_string_field (&(args_info->o_orig));\n  ",
       "if (args_info->o_given)\n"
       "    write_into_file(outfile, \"o\", args_info->o_orig, cmdline_parser_o_values);\n  "},
      {"enum without default", [](model &m) { with_values(m.add("o", ARG_ENUM), {"a"}); },
       "args_info->o_arg = o__NULL;\n  args_info->o_orig = NULL;\n  ",
       "free_string_field (&(args_info->o_orig));\n  ",
       "if (args_info->o_given)\n"
       "    write_into_file(outfile, \"o\", args_info->o_orig, cmdline_parser_o_values);\n  "},
      {"multiple string with default: cleared to NULL",
       [](model &m) { with_default(multiple(m.add("o", ARG_STRING)), "x"); },
       "args_info->o_arg = NULL;\n  args_info->o_orig = NULL;\n  ",
       "free_multiple_string_field (args_info->o_given, &(args_info->o_arg), "
       "&(args_info->o_orig));\n  ",
       "write_multiple_into_file(outfile, args_info->o_given, \"o\", args_info->o_orig, 0);\n  "},
      {"multiple int with values",
       [](model &m) { with_values(multiple(m.add("o", ARG_INT)), {"1"}); },
       "args_info->o_arg = NULL;\n  args_info->o_orig = NULL;\n  ",
       "free_multiple_field (args_info->o_given, (void *)(args_info->o_arg), "
       "&(args_info->o_orig));\n  args_info->o_arg = 0;\n  ",
       "write_multiple_into_file(outfile, args_info->o_given, \"o\", args_info->o_orig, "
       "cmdline_parser_o_values);\n  "},
      {"multiple without argument", [](model &m) { multiple(m.add("o")); }, "", "",
       "write_multiple_into_file(outfile, args_info->o_given, \"o\", 0, 0);\n  "},
  };
  // Each case gets a fresh model, so that options do not pile up from one case to the next. The
  // three fillers then run over the same unchanged option.
  for (const kind_case &c : cases) {
    model m;
    c.setup(m);
    EXPECT_EQ(m.run(generate_clear_arg), c.clear) << c.what;
    EXPECT_EQ(m.run(generate_free), c.free) << c.what;
    EXPECT_EQ(m.run(generate_file_save_loop), c.save) << c.what;
  }
}

// The value written for a default: a literal for the text as written where
// C reads it the same way, else an expression that means what the text
// says.
TEST(StorageFragments, DefaultsBecomeCExpressionsOfTheirType) {
  // The text is the default as it stands in the option, and the value is the C expression expected
  // to the right of the assignment in generate_clear_arg's output.
  struct default_case {
    arg_type_code type;
    const char *text;
    const char *value;
  };
  // Casts mark text whose constant does not fit the type: 0xFFFFFFFF is above 2147483647 and
  // 0xFFFF is 65535, above 32767, while -32768 just fits a short. Digits alone gain a point to
  // become floating constants, so 12345678901234567890, too big for a signed 64-bit integer, is
  // still accepted. Infinity, NaN and hexadecimal floating text go through a run-time conversion.
  // An empty string default is still a default and yields a copy of "", not NULL.
  const default_case cases[] = {
      {ARG_INT, "", "0"},
      {ARG_DOUBLE, "", "0"},
      {ARG_LONG, "010", "010"},
      {ARG_INT, "0x1F", "0x1F"},
      {ARG_INT, "2147483647", "2147483647"},
      {ARG_INT, "0xFFFFFFFF", "(int) 0xFFFFFFFF"},
      {ARG_SHORT, "0xFFFF", "(short) 0xFFFF"},
      {ARG_SHORT, "-32768", "-32768"},
      {ARG_SHORT, "32767", "32767"},
      {ARG_DOUBLE, "1.5e3", "1.5e3"},
      {ARG_DOUBLE, ".5", ".5"},
      {ARG_FLOAT, "-1.", "(float) -1."},
      {ARG_FLOAT, "0.1", "(float) 0.1"},
      // digits alone are an integer constant in C, which may not fit
      {ARG_DOUBLE, "12345678901234567890", "12345678901234567890."},
      {ARG_FLOAT, "16777217", "(float) 16777217."},
      {ARG_LONGDOUBLE, "-3", "-3.L"},
      {ARG_FLOAT, "inf", "(float) strtod (\"inf\", 0)"},
      {ARG_DOUBLE, "-NaN", "strtod (\"-NaN\", 0)"},
      {ARG_DOUBLE, "0x1.8p1", "strtod (\"0x1.8p1\", 0)"},
      {ARG_LONGDOUBLE, "nan", "(long double) strtod (\"nan\", 0)"},
      {ARG_LONGDOUBLE, "-Infinity", "(long double) strtod (\"-Infinity\", 0)"},
      {ARG_LONGDOUBLE, "0x1.8p1", "QUILLET_STRTOLD (\"0x1.8p1\", 0)"},
      {ARG_LONGDOUBLE, "2.5", "2.5L"},
      {ARG_STRING, "a\nb\rc", "quillet_strdup (\"a\\nb\\rc\")"},
      {ARG_STRING, "what?" "?!", "quillet_strdup (\"what?\\?!\")"},
      {ARG_STRING, "say \\\"hi\\\"", "quillet_strdup (\"say \\\"hi\\\"\")"},
      {ARG_STRING, "", "quillet_strdup (\"\")"},
  };
  for (const default_case &c : cases) {
    model m;
    // The orig field is expected to be NULL for every type, because a default is not text that the
    // user gave. Only the arg field takes the default's value.
    with_default(m.add("o", c.type), c.text);
    EXPECT_EQ(m.run(generate_clear_arg), "args_info->o_arg = " + std::string(c.value) +
                                              ";\n  args_info->o_orig = NULL;\n  ")
        << c.text;
  }
}

// The end of a parse call for each multiple option with a default
// (whatever its text, "0" included), which fails the parse when the
// default cannot be stored; one without default (f) has nothing left to
// do there, its values are in the arrays already.
TEST(StorageFragments, MultipleFillArrayAppliesEveryDefault) {
  // Three multiple options have defaults and must each produce a block, in the order they were
  // added. The last three options must add nothing: two are multiple without a default, and one is
  // not multiple.
  model m;
  with_default(multiple(m.add("n", ARG_INT)), "0");
  // The line feed must come out as the two characters \n inside the literal. The default goes into
  // default_string_arg as a plain literal, without the quillet_strdup call that a single string
  // option gets when it is cleared.
  with_default(multiple(m.add("s", ARG_STRING)), "a\nb");
  // An enum default travels through int_arg as the enumerator e_arg_y, while the type argument of
  // the call stays ARG_ENUM.
  with_default(with_values(multiple(m.add("e", ARG_ENUM)), {"x", "y"}), "y");
  multiple(m.add("f", ARG_FLOAT));
  multiple(m.add("none"));
  m.add("single", ARG_INT);
  // On failure each block sets the local count to 0 as well as error_occurred. That count is the
  // one generate_update_multiple_given adds to the count in args_info.
  EXPECT_EQ(m.run(generate_multiple_fill_array),
            "  multiple_default_value.int_arg = 0;\n"
            "  if (update_multiple_arg((void *)&(args_info->n_arg),\n"
            "    &(args_info->n_orig), args_info->n_given,\n"
            "    local_args_info.n_given, &multiple_default_value,\n"
            "    ARG_INT, &n_list))\n"
            "    {\n"
            "      local_args_info.n_given = 0;\n"
            "      error_occurred = 1;\n"
            "    }\n"
            "  multiple_default_value.default_string_arg = \"a\\nb\";\n"
            "  if (update_multiple_arg((void *)&(args_info->s_arg),\n"
            "    &(args_info->s_orig), args_info->s_given,\n"
            "    local_args_info.s_given, &multiple_default_value,\n"
            "    ARG_STRING, &s_list))\n"
            "    {\n"
            "      local_args_info.s_given = 0;\n"
            "      error_occurred = 1;\n"
            "    }\n"
            "  multiple_default_value.int_arg = e_arg_y;\n"
            "  if (update_multiple_arg((void *)&(args_info->e_arg),\n"
            "    &(args_info->e_orig), args_info->e_given,\n"
            "    local_args_info.e_given, &multiple_default_value,\n"
            "    ARG_ENUM, &e_list))\n"
            "    {\n"
            "      local_args_info.e_given = 0;\n"
            "      error_occurred = 1;\n"
            "    }\n"
);
}

// The lists and counts of multiple options: typed ones get a list, every
// one adds its count; without multiple options nothing at all is written.
TEST(StorageFragments, ListsAndCountsOfMultipleOptions) {
  // The mix separates two conditions: n and s are multiple and typed, so they get a list and a
  // count; none is multiple without an argument, so it gets a count alone; single gets neither.
  model m;
  multiple(m.add("n", ARG_INT));
  m.add("single", ARG_STRING);
  multiple(m.add("s", ARG_STRING));
  multiple(m.add("none"));
  EXPECT_EQ(m.run(generate_list_def),
            "  struct generic_list n_list = { 0, 0, 0, 0, 0, 0, 0, 0 };\n"
            "  struct generic_list s_list = { 0, 0, 0, 0, 0, 0, 0, 0 };\n");
  // The last argument of free_list tells string lists from the rest: 1 for s, whose elements are
  // strings, and 0 for the int list n.
  EXPECT_EQ(m.run(generate_list_free), "free_list (&n_list, 0 );\n  free_list (&s_list, 1 );\n  ");
  EXPECT_EQ(m.run(generate_update_multiple_given),
            "  args_info->n_given += local_args_info.n_given;\n"
            "  args_info->s_given += local_args_info.s_given;\n"
            "  args_info->none_given += local_args_info.none_given;\n");

  // With no multiple option these fillers must return an empty string, not even a blank line or an
  // indent.
  model single;
  single.add("a", ARG_INT);
  for (filler fill : {generate_list_def, generate_list_free, generate_update_multiple_given,
                      generate_multiple_fill_array})
    EXPECT_EQ(single.run(fill), "");
}

TEST(StorageFragments, GivenInitZeroesCountersGroupFlagsGroupsAndModes) {
  // Both a and m belong to a group, but just the multiple one is expected to get an m_group flag
  // beside its given counter.
  model m;
  m.add("a", ARG_INT).group_name = "grp b";
  multiple(m.add("m", ARG_STRING)).group_name = "grp b";
  m.add("z").mode_name = "mode";
  // Indexing the map is enough to create an entry. "grp b" is entered first, yet the counter for
  // "a-grp" is expected first, so the output follows the order of the names and not the order of
  // insertion. Blanks and hyphens both turn into underscores, giving grp_b and a_grp.
  m.desc.groups["grp b"];
  m.desc.groups["a-grp"];
  m.desc.modes["mode"];
  EXPECT_EQ(m.run(generate_given_init),
            "  args_info->a_given = 0 ;\n"
            "  args_info->m_given = 0 ; args_info->m_group = 0 ;\n"
            "  args_info->z_given = 0 ;\n"
            "  args_info->a_grp_group_counter = 0 ;\n"
            "  args_info->grp_b_group_counter = 0 ;\n"
            "  args_info->mode_mode_counter = 0 ;\n");
}

TEST(StorageFragments, InitArgsInfoWritesBoundsAsDecimalNumbers) {
  // With no sections, groups or other extra lines in the help, the array index equals the option's
  // position, here 0, 1 and 2. The next test covers help where the two drift apart.
  model m;
  m.add("plain");
  // The bounds 7 and 10 must appear unchanged as n_min and n_max. The multiple option z has no
  // bounds and gets 0 for both, and the single option plain gets no bound statements.
  multiple(m.add("n", ARG_INT), 7, 10);
  multiple(m.add("z"));
  EXPECT_EQ(m.run(generate_init_args_info),
            "args_info->plain_help = quillet_args_info_help[0] ;\n  "
            "args_info->n_help = quillet_args_info_help[1] ;\n  "
            "args_info->n_min = 7;\n  args_info->n_max = 10;\n  "
            "args_info->z_help = quillet_args_info_help[2] ;\n  "
            "args_info->z_min = 0;\n  args_info->z_max = 0;\n  ");
}

// Every help pointer addresses the option's own line in the array that
// init_args_info reads, whichever view that array holds; an option that no
// view shows points at an empty text.
namespace {

// A help-pointer line of init_args_info, "args_info-><var>_help = <array>[<n>] ;"
// or "args_info-><var>_help = \"\" ;": its variable, and the array and the
// index when it points into one.  False for any other line.
struct help_pointer {
  std::string var;
  // Stays false for an option that points at the empty text; array and index then keep their
  // initial values and carry no meaning.
  bool into_array = false;
  std::string array;
  std::size_t index = 0;
};

// Accepts a non-empty run of letters, digits and underscores. The cast matters because isalnum is
// undefined for a negative char value.
bool is_word(const std::string &text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// For "args_info->n_help = quillet_args_info_help[1] ;" this yields the variable n, the array
// quillet_args_info_help and the index 1. Lines such as "args_info->n_min = 7;" lack the middle
// part and are refused. A refused line may leave pointer partly filled, so callers pass a fresh
// one and use it after a true result.
bool read_help_pointer(const std::string &line, help_pointer &pointer) {
  const std::string head = "args_info->";
  const std::string middle = "_help = ";
  if (line.compare(0, head.size(), head) != 0) return false;
  const std::size_t eq = line.find(middle, head.size());
  if (eq == std::string::npos) return false;
  pointer.var = line.substr(head.size(), eq - head.size());
  const std::string value = line.substr(eq + middle.size());
  if (!is_word(pointer.var)) return false;
  // The empty text is a valid help pointer, so the result is true while into_array keeps its
  // initial false.
  if (value == "\"\" ;") return true;
  const std::size_t open = value.find('[');
  // The shortest tail after the array name is "[] ;", four characters long. Checking that length
  // first keeps the closing "] ;" from overlapping the opening bracket, and keeps the length
  // subtraction below from wrapping around.
  if (open == std::string::npos || value.size() < open + 4 ||
      value.compare(value.size() - 3, 3, "] ;") != 0)
    return false;
  pointer.array = value.substr(0, open);
  // Takes what lies between the brackets: for "h[12] ;" the size is 7 and open is 1, so two
  // characters are read from position 2, giving "12". Empty brackets give an empty string, which
  // the next check refuses.
  const std::string digits = value.substr(open + 1, value.size() - 3 - open - 1);
  if (!is_word(pointer.array) || digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // Set after every check has passed, so that into_array implies a well-formed array name and an
  // index made of digits.
  pointer.into_array = true;
  pointer.index = std::stoul(digits);
  return true;
}

}  // namespace

TEST(StorageFragments, HelpPointersAddressTheOptionsOwnLines) {
  // hidden and details decide which options and texts the model below contains, and strict_hidden
  // is passed on as an option of the generator. The array is the one that all help pointers of
  // that view must use.
  struct view_case {
    const char *what;
    bool hidden, details, strict_hidden;
    const char *array;
  };
  // Details win over hidden options: as soon as an option has details the detailed array is
  // expected, with or without hidden options. The strict case keeps that array but leaves the
  // hidden options out of it.
  const view_case cases[] = {
      {"plain", false, false, false, "quillet_args_info_help"},
      {"full", true, false, false, "quillet_args_info_full_help"},
      {"detailed", true, true, false, "quillet_args_info_detailed_help"},
      {"details without hidden", false, true, false, "quillet_args_info_detailed_help"},
      {"strict hidden", true, true, true, "quillet_args_info_detailed_help"},
  };
  for (const view_case &c : cases) {
    model m;
    m.options.strict_hidden = c.strict_hidden;
    m.options.show_required = "(req)";
    // The section description, the texts before and after options, the group and mode entries and
    // the two-line details are there to put extra lines between the options. An index that merely
    // counted options would then hit the wrong line.
    quillet_option &a = m.add("alpha", ARG_INT, 'a');
    a.section = "Main";
    a.section_desc = "the main ones";
    a.text_before = "before alpha";
    a.required = true;
    quillet_option &b = m.add("beta", ARG_STRING, 'b');
    b.section = "Main";
    // In the views with hidden options, beta, delta and epsilon are hidden and lie between visible
    // ones, so a wrong skip would also shift the pointers of gamma and zeta.
    b.hidden = c.hidden;
    if (c.details) b.details = "beta details";
    b.text_after = "after beta";
    quillet_option &g = m.add("gamma", ARG_NO);
    g.section = "Other";
    g.group_name = "grp";
    if (c.details) g.details = "gamma details\nline two";
    quillet_option &d = m.add("delta", ARG_FLAG);
    d.flag_default = false;
    d.group_name = "grp";
    d.hidden = c.hidden;
    quillet_option &e = m.add("epsilon", ARG_INT);
    e.mode_name = "md";
    e.section = "Hidden section";
    e.hidden = c.hidden;
    m.add("zeta", ARG_LONG).mode_name = "md";
    m.desc.groups["grp"].desc = "the group";
    m.desc.modes["md"];

    // Indent 0 is needed here: with a larger indent, lines after the first would begin with blanks
    // and read_help_pointer would refuse them.
    const std::string text = m.run(generate_init_args_info, 0);
    // Must come after the run above, which fills m.feat. Details alone are enough to show hidden
    // options, and strict_hidden overrides both features.
    const bool show_hidden = (m.feat.has_hidden || m.feat.has_details) && !c.strict_hidden;
    // Rebuilds the lines of the help view with the same strictness, required marker and detail
    // settings as the model, so that an index from the generated code can be looked up in it.
    const std::vector<std::string> lines = generate_help_option_list(
        m.desc.options, m.desc.groups, m.desc.modes, c.strict_hidden, "(req)", show_hidden,
        m.feat.has_details);
    const unsigned column = help_description_column(m.desc.options);
    std::istringstream in(text);
    std::string line;
    // Counts the help-pointer lines seen so far. The n-th such line must belong to the n-th
    // option, while the other lines of the text are skipped without counting.
    std::size_t at = 0;
    while (std::getline(in, line)) {
      help_pointer pointer;
      if (!read_help_pointer(line, pointer)) continue;
      ASSERT_LT(at, m.desc.options.size()) << c.what;
      const quillet_option &option = *m.desc.options[at++];
      EXPECT_EQ(pointer.var, *option.var_name) << c.what;
      // Without strict hiding every option is visible, because a hidden option sets has_hidden and
      // thereby show_hidden. Under strict hiding the hidden ones must point at the empty text.
      const bool visible = !option.hidden || show_hidden;
      EXPECT_EQ(pointer.into_array, visible) << c.what << ": " << line;
      // An empty pointer has no index to look up. This also covers a visible option that wrongly
      // points at the empty text, which the check above has already reported.
      if (!visible || !pointer.into_array) continue;
      EXPECT_EQ(pointer.array, c.array) << c.what;
      const std::size_t index = pointer.index;
      ASSERT_LT(index, lines.size()) << c.what << ": " << line;
      // Compares the text of the addressed line with the option's own line, formatted with the
      // same column as the whole list. An index that is in range but lands on a heading or a
      // detail line therefore fails.
      EXPECT_EQ(lines[index], generate_help_option_line(option, column, "(req)"))
          << c.what << ": " << line;
    }
    // Catches options that got no help pointer at all, which the loop alone would not notice.
    EXPECT_EQ(at, m.desc.options.size()) << c.what;
  }
}

// The conversion and storage functions appear exactly when the file uses
// them; the block ones are whole lines at the indent they are given.
TEST(StorageFunctions, EachIsWrittenUnderItsCondition) {
  // The marker is text that must occur when the with setup is used. For the without setup the
  // filler must return nothing, so that case needs no marker.
  struct function_case {
    const char *what;
    filler fill;
    const char *marker;
    std::function<void(model &)> with, without;
  };
  auto single_int = [](model &m) { m.add("a", ARG_INT); };
  // The without setups sit just short of each condition. A multiple option without argument needs
  // the occurrence check but no token or list functions, whereas a typeless one with a default
  // still needs the union that carries that default.
  const function_case cases[] = {
      {"check_possible_values", generate_check_possible_values, "check_possible_values(",
       [](model &m) { with_values(m.add("a", ARG_STRING), {"x"}); }, single_int},
      {"token functions", generate_multiple_token_functions, "get_multiple_arg_token_next(",
       [](model &m) { multiple(m.add("a", ARG_INT)); },
       [](model &m) { multiple(m.add("a")); }},
      {"occurrence check", generate_check_multiple_occurrences,
       "check_multiple_option_occurrences(", [](model &m) { multiple(m.add("a")); }, single_int},
      {"list functions", generate_multiple_list_functions, "update_multiple_arg_temp(",
       [](model &m) { multiple(m.add("a", ARG_STRING)); },
       [](model &m) { multiple(m.add("a")); }},
      {"list node", generate_generic_list_support, "struct generic_list\n",
       [](model &m) { multiple(m.add("a", ARG_SHORT)); }, single_int},
      {"the union for a typeless multiple option's default", generate_generic_list_support,
       "union generic_value {", [](model &m) { with_default(multiple(m.add("a")), "1"); },
       [](model &m) { multiple(m.add("a")); }},
  };
  for (const function_case &c : cases) {
    model with, without;
    c.with(with);
    c.without(without);
    EXPECT_TRUE(contains(with.run(c.fill, 0), c.marker)) << c.what;
    EXPECT_EQ(without.run(c.fill, 0), "") << c.what;
    // The output at indent 0 serves as the reference: adding four blanks to each of its lines must
    // reproduce the output at indent 4 exactly, including the final line feed.
    const std::string flush = with.run(c.fill, 0);
    std::string shifted;
    std::istringstream lines(flush);
    // Whole lines at the indent, empty ones too, as the engine writes every
    // template text.
    for (std::string line; std::getline(lines, line);) shifted += "    " + line + "\n";
    EXPECT_EQ(with.run(c.fill, 4), shifted) << c.what;
  }
  model twice;
  // The typeless option with a default needs the union alone, so the list node must not be written
  // along with it.
  with_default(multiple(twice.add("a")), "1");
  EXPECT_FALSE(contains(twice.run(generate_generic_list_support), "struct generic_list"));
  // The end of a call, only for a multiple option with a default.
  model appended, defaulted;
  multiple(appended.add("a", ARG_STRING));
  with_default(multiple(defaulted.add("a", ARG_STRING)), "x");
  // The opening parenthesis belongs to the marker: without it, update_multiple_arg_temp, which is
  // present for both models, would match too.
  EXPECT_FALSE(contains(appended.run(generate_multiple_list_functions, 0), "update_multiple_arg("));
  EXPECT_TRUE(contains(defaulted.run(generate_multiple_list_functions, 0), "update_multiple_arg("));
}

// update_arg is written unless every option is a help or version option
// that the parser answers itself.
TEST(StorageFunctions, UpdateArgIsNeededByEveryStoredOption) {
  struct need_case {
    const char *what;
    std::function<void(model &)> setup;
    bool needed;
  };
  // The two options that the parser normally answers itself. Cases start from this pair and change
  // one thing, so that a result of true can be traced to that change.
  auto automatic = [](model &m) {
    m.add("help", ARG_NO, 'h');
    m.add("version", ARG_NO, 'V');
  };
  // The name of an option is not enough to make it automatic. Turning off its handling, or using
  // full-help or detailed-help when no option is hidden or has details, makes it an ordinary
  // option that must be stored.
  const need_case cases[] = {
      {"help and version only", automatic, false},
      {"no options at all", [](model &) {}, false},
      {"help not handled", [&](model &m) { automatic(m); m.options.no_handle_help = true; }, true},
      {"version not handled",
       [&](model &m) { automatic(m); m.options.no_handle_version = true; }, true},
      {"a user's help option under --no-help",
       [&](model &m) { automatic(m); m.options.no_help = true; }, true},
      {"full-help without hidden options is stored",
       [&](model &m) { automatic(m); m.add("full-help"); }, true},
      {"detailed-help without details is stored",
       [&](model &m) { automatic(m); m.add("detailed-help"); }, true},
      {"any other option", [&](model &m) { automatic(m); m.add("x"); }, true},
  };
  for (const need_case &c : cases) {
    model m;
    c.setup(m);
    EXPECT_EQ(m.needs_update_arg(), c.needed) << c.what;
  }
  model answered;
  automatic(answered);
  answered.add("full-help");
  answered.add("detailed-help");
  // Indexes 2 and 3 are full-help and detailed-help, since automatic added the first two options.
  // Marking one hidden and giving the other details switches on both features, so all four options
  // are answered by the parser and nothing is left to store.
  answered.desc.options[2]->hidden = true;
  answered.desc.options[3]->details = "more";
  EXPECT_FALSE(answered.needs_update_arg());
}

// Only the argument types that options have get their union members and
// their cases, so that no case names an enumerator the file lacks.
TEST(StorageFunctions, TypeCasesFollowTheTypesInUse) {
  // The int option is single while the float and string options are multiple. This tells the types
  // that update_arg handles from the narrower set that the list functions handle.
  model m;
  m.add("i", ARG_INT);
  multiple(m.add("f", ARG_FLOAT));
  multiple(m.add("s", ARG_STRING));
  const std::string list = m.run(generate_generic_list_support, 0);
  EXPECT_TRUE(contains(list, "    int int_arg;\n    float float_arg;\n    char *string_arg;\n"
                             "    const char *default_string_arg;\n};"));
  EXPECT_FALSE(contains(list, "short_arg"));
  const std::string update = m.run(generate_update_arg, 0);
  // No option here has a list of values, so possible_values goes unused and needs the FIX_UNUSED
  // line; for the same reason the variable found must be absent below.
  for (const char *present :
       {"case ARG_INT:", "case ARG_FLOAT:", "case ARG_STRING:", "#include <float.h>",
        "cmdline_parser_arg_type arg_type", "FIX_UNUSED (possible_values);"})
    EXPECT_TRUE(contains(update, present)) << present;
  for (const char *absent : {"case ARG_SHORT:", "case ARG_FLAG:", "int found", "case ARG_ENUM:"})
    EXPECT_FALSE(contains(update, absent)) << absent;
  const std::string lists = m.run(generate_multiple_list_functions, 0);
  EXPECT_TRUE(contains(lists, "case ARG_FLOAT:"));
  EXPECT_TRUE(contains(lists, "case ARG_STRING:"));
  // The int option is single, so it has a case in update_arg but none in the list functions.
  EXPECT_FALSE(contains(lists, "case ARG_INT:"));

  // A flag takes no value, so the helpers for converting text, stop_char, errno and the val
  // variable, must all be missing. The changed parser name must also reach the name of the type.
  model flags;
  flags.add("f", ARG_FLAG).flag_default = false;
  flags.names.parser_name = "my_parser";
  const std::string flag_update = flags.run(generate_update_arg, 0);
  EXPECT_TRUE(contains(flag_update, "my_parser_arg_type arg_type"));
  EXPECT_TRUE(contains(flag_update, "case ARG_FLAG:"));
  EXPECT_FALSE(contains(flag_update, "stop_char"));
  EXPECT_FALSE(contains(flag_update, "errno"));
  EXPECT_FALSE(contains(flag_update, "const char *val"));
}

// The conversion and storage functions, with the little of the file around
// them that they use, compile without a warning as C and as C++ for every
// mix of types: a case for a missing enumerator, a variable that some mix
// leaves unused or a conversion that warns shows here.  Skipped without a
// C compiler.
TEST(StorageFunctions, CompileWithoutWarningsForEveryMixOfTypes) {
  if (std::system("cc --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
  // Must be a writable array, because mkdtemp replaces the trailing X characters in place. The
  // directory name is read from it after the call.
  char dir_pattern[] = "/tmp/quillet-storage-XXXXXX";
  ASSERT_NE(mkdtemp(dir_pattern), nullptr);
  const std::string dir = dir_pattern;
  struct mix {
    const char *what;
    std::function<void(model &)> setup;
  };
  const mix mixes[] = {
      {"every type, single and multiple, with values and defaults",
       [](model &m) {
         // Relies on the type codes from ARG_STRING up to ARG_TYPE_COUNT being consecutive.
         // Options without argument and flags lie outside this range; a flag is added separately
         // after the loop.
         for (int code = ARG_STRING; code < ARG_TYPE_COUNT; ++code) {
           const arg_type_code type = static_cast<arg_type_code>(code);
           const std::string name = arg_types_names[type] + std::to_string(type);
           quillet_option &single = m.add(name, type);
           quillet_option &many = multiple(m.add("m" + name, type));
           // An enum needs values, and its default must be one of them. Every other type but
           // string can take "1" as its default.
           if (type == ARG_ENUM) {
             with_values(single, {"a", "b"});
             with_default(with_values(many, {"a", "b"}), "b");
           } else {
             with_default(many, type == ARG_STRING ? "x" : "1");
           }
         }
         with_values(m.add("v", ARG_STRING), {"x", "y"});
         m.add("f", ARG_FLAG).flag_default = false;
       }},
      {"flags only", [](model &m) { m.add("f", ARG_FLAG).flag_default = true; }},
      {"options without argument only", [](model &m) { multiple(m.add("n")); }},
      {"one string", [](model &m) { m.add("s", ARG_STRING); }},
      {"one float", [](model &m) { m.add("f", ARG_FLOAT); }},
      {"one enum", [](model &m) { with_values(m.add("e", ARG_ENUM), {"x"}); }},
      {"multiple long long", [](model &m) { multiple(m.add("l", ARG_LONGLONG)); }},
      {"multiple enum with default",
       [](model &m) { with_default(with_values(multiple(m.add("e", ARG_ENUM)), {"x"}), "x"); }},
      {"multiple strings", [](model &m) { multiple(m.add("s", ARG_STRING)); }},
      {"typeless multiple with default", [](model &m) { with_default(multiple(m.add("n")), "1"); }},
  };
  for (const mix &c : mixes) {
    model m;
    c.setup(m);
    // Supplies by hand what the functions expect to find above them: the standard headers, two
    // macros, the enum of types and quillet_strdup. ARG_NO opens the enum unconditionally, so that
    // it is never empty.
    std::string text =
        "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
        "#define FIX_UNUSED(X) (void) (X)\n"
        "#define QUILLET_STRTOLD(text, end) strtold (text, end)\n"
        "typedef enum {ARG_NO";
    // The enum below is built from the features before the first call of run, which would
    // otherwise be the first to compute them.
    m.feat = compute_features(m.desc, m.options);
    // Lists just the types in use, as ARG_NO is already written. A case for any other type then
    // names an undeclared enumerator and the compile fails.
    for (int type = ARG_FLAG; type < ARG_TYPE_COUNT; ++type)
      if (m.feat.has_arg_type[type]) text += std::string(", ") + arg_type_constants[type];
    text += "} cmdline_parser_arg_type;\n"
            "static char *quillet_strdup (const char *s)\n"
            "{ char *r = (char *) malloc (strlen (s) + 1); if (r) strcpy (r, s); return r; }\n";
    // The order matters: the list types and helper functions come before the code that uses them,
    // and package_name is declared ahead of update_arg. The reference in main keeps package_name
    // from being reported as unused in any mix.
    text += m.run(generate_generic_list_support, 0) + m.run(generate_check_possible_values, 0) +
            m.run(generate_multiple_token_functions, 0) +
            m.run(generate_check_multiple_occurrences, 0) +
            "static char *package_name = 0;\n" + m.run(generate_update_arg, 0) +
            m.run(generate_multiple_list_functions, 0) +
            "int main (void) { FIX_UNUSED (package_name); return 0; }\n";
    const std::string file = dir + "/storage.c";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before a compiler reads it.
    std::ofstream(file) << text;
    // The two C runs cover both settings of HAVE_LONG_LONG. The C++ run needs -x c++, since the
    // file name ends in .c.
    for (const char *compiler :
         {"cc -std=c99", "cc -std=c99 -DHAVE_LONG_LONG", "c++ -x c++"}) {
      // With -Werror a warning makes the compiler's exit status nonzero, which is what the check
      // below tests. Unused functions are exempt because main calls none of the static ones. No
      // object file is produced with -fsyntax-only.
      const std::string command = std::string(compiler) +
                                  " -Wall -Wextra -pedantic -Werror -Wno-unused-function"
                                  " -fsyntax-only " + file + " 2>&1";
      // The redirection appended here follows 2>&1, so just standard output is dropped and the
      // compiler's diagnostics still reach the test's output. A failure leaves the loop running,
      // so the other mixes are tried and the directory is removed afterwards.
      EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0)
          << c.what << ": " << command << "\n" << text;
    }
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
