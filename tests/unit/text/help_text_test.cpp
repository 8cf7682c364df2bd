/*
 * Checks the generated help from single pieces up to whole arrays: wrapping, the column of the
 * descriptions, headings, the plain, full and detailed views, and the C arrays that store them.
 * Most tests fill an option_list through add(), render it with help_lines() and compare the exact
 * lines. The array tests then feed such lists to the functions that write literals or map a
 * shorter view into a longer one. Expected lines are contents of C literals, so a line break in
 * them is a backslash followed by an n.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gen/generator.h"
#include "gen/help_arrays.h"
#include "model/description.h"
#include "text/help_text.h"
#include "option_records.h"

namespace {

using lines_t = std::vector<std::string>;

std::string blanks(unsigned n) { return std::string(n, ' '); }

// Returns the option inside the list, so a test can go on setting fields such as hidden, section
// or details on it after the call. The type defaults to an option without argument.
quillet_option &add(option_list &list, const char *long_name, char short_name,
                    const char *description, arg_type_code type = ARG_NO) {
  return append_finished_option(list, long_name, short_name, description, type);
}

void add_help_and_version(option_list &list) {
  add(list, "help", 'h', "Print help and exit");
  add(list, "version", 'V', "Print version and exit");
}

struct view {
  bool show_hidden;
  bool show_details;
};
// Detailed sets both flags. A test below also asks for details without hidden options and gets the
// hidden ones all the same.
constexpr view plain{false, false}, full{true, false}, detailed{true, true};

// Puts the arguments that tests change most often first, while the groups and modes that few tests
// need come last; the generator itself takes them right after the options.
lines_t help_lines(const option_list &options, view v,
                   bool strict_hidden = false,
                   const std::string &show_required = "",
                   const group_map &groups = {}, const mode_map &modes = {}) {
  return generate_help_option_list(options, groups, modes, strict_hidden,
                                   show_required, v.show_hidden, v.show_details);
}

TEST(HelpTextWrapping, AbsentTextIsEmptyAndPresentTextIsWrappedFromColumnZero) {
  EXPECT_EQ(generate_wrapped_text(std::nullopt), "");
  EXPECT_EQ(generate_wrapped_text(std::string("one\ntwo")), "one\\ntwo");
}

TEST(HelpOptionList, ColumnFollowsTheLongestOption) {
  option_list options;
  add_help_and_version(options);
  // The longest option part, "  -V, --version", has 15 characters, and two blanks separate it from
  // the text: 15 + 2 = 17. The shorter "  -h, --help" has 12 and is padded with five.
  EXPECT_EQ(help_description_column(options), 17u);
  EXPECT_EQ(help_lines(options, plain),
            (lines_t{"  -h, --help     Print help and exit",
                     "  -V, --version  Print version and exit"}));
}

TEST(HelpOptionList, HiddenOptionsWidenTheColumnOfEveryView) {
  option_list options;
  add_help_and_version(options);
  add(options, "secret-thing", 0, "Hidden", ARG_INT).hidden = true;
  // "      --secret-thing=INT" is 24 characters.
  EXPECT_EQ(help_lines(options, plain),
            (lines_t{"  -h, --help" + blanks(14) + "Print help and exit",
                     "  -V, --version" + blanks(11) + "Print version and exit"}));
  EXPECT_EQ(help_lines(options, full).back(),
            "      --secret-thing=INT  Hidden");
}

TEST(HelpOptionList, StrictHiddenLeavesHiddenOptionsOutOfEveryView) {
  option_list options;
  add(options, "shown", 's', "Shown");
  quillet_option &hidden = add(options, "hidden", 'x', "Hidden");
  hidden.hidden = true;
  hidden.details = "secret details";
  // The hidden option is gone even from the detailed view, but it still sets the column. "  -x,
  // --hidden" has 14 characters, which gives 16, so three blanks follow the 13 characters of "
  // -s, --shown".
  EXPECT_EQ(help_lines(options, detailed, true),
            (lines_t{"  -s, --shown   Shown"}));
  EXPECT_EQ(help_lines(options, full, true), help_lines(options, plain, true));
}

TEST(HelpOptionList, DetailsOnlyInTheDetailedViewWhichAlsoShowsHidden) {
  option_list options;
  add(options, "opt", 'o', "An option").details = "More about it";
  quillet_option &hidden = add(options, "hid", 0, "Hidden one");
  hidden.hidden = true;
  hidden.details = "Hidden details";
  // The full view shows the hidden option but none of the details. In the detailed view below,
  // each details text is an entry of its own right after its option, indented by two blanks.
  EXPECT_EQ(help_lines(options, full),
            (lines_t{"  -o, --opt  An option", "      --hid  Hidden one"}));
  // Details asked for without hidden options still show the hidden ones.
  EXPECT_EQ(generate_help_option_list(options, {}, {}, false, "", false, true),
            (lines_t{"  -o, --opt  An option", "  More about it",
                     "      --hid  Hidden one", "  Hidden details"}));
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. setup may be null, and as a plain function pointer it accepts
// only lambdas that capture nothing.
struct line_case {
  const char *name;
  std::string long_name;
  char short_name;
  arg_type_code type;
  std::string expected;  // the line at column 32 unless stated
  void (*setup)(quillet_option &);
};

// GoogleTest finds this function by argument type and prints the name of a failing row in place of
// its raw bytes.
void PrintTo(const line_case &c, std::ostream *os) { *os << c.name; }

class HelpOptionLine : public ::testing::TestWithParam<line_case> {};

TEST_P(HelpOptionLine, Renders) {
  const line_case &c = GetParam();
  option_list options;
  quillet_option &option =
      add(options, c.long_name.c_str(), c.short_name, "some text", c.type);
  // Runs after add() has finished the option, so whatever setup changes is seen by the line
  // generator alone.
  if (c.setup) c.setup(option);
  // Every row is laid out at column 20, so "  -v, --verbose" with 15 characters gets five blanks.
  // The mark is passed for each row but appears only where the option is required.
  EXPECT_EQ(generate_help_option_line(option, 20, "(mandatory)"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpOptionLine,
    ::testing::Values(
        line_case{"plain", "verbose", 'v', ARG_NO,
                  "  -v, --verbose" + blanks(5) + "some text", nullptr},
        line_case{"no_short_name", "verbose", 0, ARG_NO,
                  "      --verbose" + blanks(5) + "some text", nullptr},
        line_case{"type_name", "num", 'n', ARG_INT,
                  "  -n, --num=INT" + blanks(5) + "some text", nullptr},
        line_case{"type_label_and_optional", "in", 'i', ARG_STRING,
                  "  -i, --in[=file]   some text",
                  [](quillet_option &o) {
                    // The label replaces the type's own name, so =STRING becomes =file, and the
                    // optional argument puts it in brackets. "  -i, --in[=file]" has 17
                    // characters, and three blanks bring it to column 20.
                    o.type_label = "file";
                    o.arg_optional = true;
                  }},
        line_case{"flag_off", "fast", 0, ARG_FLAG,
                  "      --fast" + blanks(8) + "some text  (default=off)",
                  [](quillet_option &o) { o.flag_default = false; }},
        line_case{"flag_on", "fast", 0, ARG_FLAG,
                  "      --fast" + blanks(8) + "some text  (default=on)",
                  [](quillet_option &o) { o.flag_default = true; }},
        line_case{"default", "num", 0, ARG_INT,
                  "      --num=INT" + blanks(5) + "some text  (default=`4')",
                  [](quillet_option &o) { with_default(o, "4"); }},
        // An option without argument cannot take its default: none shown.
        line_case{"default_without_argument", "num", 0, ARG_NO,
                  "      --num" + blanks(9) + "some text",
                  [](quillet_option &o) { with_default(o, "4"); }},
        line_case{"values_and_default", "col", 0, ARG_STRING,
                  "      --col=STRING  some text  (possible values=\\\"r\\\", "
                  "\\\"b\\\" default=`r')",
                  [](quillet_option &o) { with_default(with_values(o, {"r", "b"}), "r"); }},
        // The values stay as written, escaped quotes and bare ones alike
        // (the line's literal escapes the bare quote, which is measured as
        // the one character written).
        line_case{"values_as_written", "q", 0, ARG_STRING,
                  "      --q=STRING    some text  (possible values=\\\"say "
                  "\\\"hi\\\"\\\", \\\"a\\\\\"b\\\")",
                  [](quillet_option &o) { with_values(o, {"say \\\"hi\\\"", "a\\\\\"b"}); }},
        line_case{"required_mark", "num", 0, ARG_INT,
                  "      --num=INT" + blanks(5) + "some text (mandatory)",
                  [](quillet_option &o) { o.required = true; }},
        // 6 + 2 + 20 + 7 = 35 characters: the description goes below.
        line_case{"long_option_part", "twenty-characters-xx", 0, ARG_STRING,
                  "      --twenty-characters-xx=STRING\\n" + blanks(32) +
                      "some text",
                  nullptr}),
    [](const ::testing::TestParamInfo<line_case> &param_info) {
      return std::string(param_info.param.name);
    });

TEST(HelpOptionLine, NoRequiredMarkWhenTheMarkTextIsEmpty) {
  option_list options;
  // The option is required, yet an empty mark adds nothing, not even the blank that would separate
  // it from the description.
  add(options, "num", 0, "some text").required = true;
  EXPECT_EQ(generate_help_option_line(*options[0], 17, ""),
            "      --num" + blanks(6) + "some text");
}

TEST(HelpOptionLine, LongPartContinuationLinesStartAtColumn34) {
  option_list options;
  std::string description = "word";
  // Nine words fill 4 + 8 * 5 = 44 characters, which is where the first line ends. The break
  // replaces the blank at index 44, so the second line takes the text from index 45: the other
  // four words, 19 characters.
  for (int i = 0; i < 12; ++i) description += " word";  // 64 characters
  add(options, "twenty-characters-xx", 0, "", ARG_STRING).description =
      description;
  // 32 + 44 = 76, and " word" would end at 81.
  EXPECT_EQ(generate_help_option_line(*options[0], 20, ""),
            "      --twenty-characters-xx=STRING\\n" + blanks(32) +
                description.substr(0, 44) + "\\n" + blanks(34) +
                description.substr(45));
}

TEST(HelpOptionLine, DefaultAnnotationMovesAsOneWord) {
  option_list options;
  quillet_option &func = with_default(
      add(options, "func-name", 'f', "name of generated function", ARG_STRING), "cmdline_parser");
  // The description ends at column 32 + 26 = 58. Two blanks and the 26 characters of the
  // annotation would end at 86, so the annotation goes whole to the next line, at 32 + 2 = 34, and
  // the two blanks before it are dropped.
  EXPECT_EQ(generate_help_option_line(func, 32, ""),
            "  -f, --func-name=STRING" + blanks(8) +
                "name of generated function\\n" + blanks(34) +
                "(default=`cmdline_parser')");
}

// Values, range and default share one pair of parentheses in that order, with a blank between them
// and two blanks before the whole. The mark follows outside after a single blank. Parts that are
// absent leave no parentheses or blanks behind.
TEST(HelpDescPrint, AnnotationsAndWrapping) {
  struct {
    maybe_text default_text;
    std::string values, range, mark, expected;
  } cases[] = {
      {std::nullopt, "", "", "", "desc"},
      {std::string("`x'"), "", "", "", "desc  (default=`x')"},
      {std::nullopt, "\\\"a\\\"", "", "", "desc  (possible values=\\\"a\\\")"},
      {std::string("`x'"), "\\\"a\\\"", "", "(req)",
       "desc  (possible values=\\\"a\\\" default=`x') (req)"},
      {std::nullopt, "", "", "(req)", "desc (req)"},
      {std::nullopt, "", "min=1", "", "desc  (min=1)"},
      {std::string("`4'"), "", "min=1 max=64", "(req)", "desc  (min=1 max=64 default=`4') (req)"},
      {std::nullopt, "\\\"1\\\"", "max=9", "", "desc  (possible values=\\\"1\\\" max=9)"},
  };
  for (const auto &c : cases) {
    std::ostringstream out;
    generate_help_desc_print(out, 10, "desc", c.default_text, c.values, c.range, c.mark);
    EXPECT_EQ(out.str(), c.expected);
  }
  std::ostringstream out;
  // From column 70 the nine characters end at 79, and " (req)" would end at 85. The mark therefore
  // moves to the next line, at 70 + 2 = 72, and its leading blank is lost in the break.
  generate_help_desc_print(out, 70, "aaaa bbbb", std::nullopt, "", "", "(req)");
  EXPECT_EQ(out.str(), "aaaa bbbb\\n" + blanks(72) + "(req)");
}

TEST(HelpSections, LeadingLineBreakOnlyAfterAnOptionLineOfTheSameView) {
  option_list options;
  quillet_option &hidden = add(options, "hid", 0, "Hidden");
  hidden.hidden = true;
  hidden.section = "First";
  quillet_option &shown = add(options, "shown", 0, "Shown");
  shown.section = "Second";
  shown.section_desc = "About the second section";
  // The only option of the first section is hidden, so the plain view skips that heading too.
  // Nothing then precedes "Second:", and it gets no line break in front, unlike in the full view
  // below.
  EXPECT_EQ(help_lines(options, plain),
            (lines_t{"Second:", "  About the second section",
                     "      --shown  Shown"}));
  EXPECT_EQ(help_lines(options, full),
            (lines_t{"First:", "      --hid    Hidden", "\\nSecond:",
                     "  About the second section", "      --shown  Shown"}));
}

TEST(HelpSections, SameSectionIsWrittenOnceAndSkippedSectionWaits) {
  option_list options;
  add(options, "a", 'a', "A").section = "S";
  add(options, "b", 'b', "B").section = "S";
  quillet_option &hidden = add(options, "c", 'c', "C");
  // The heading T belongs to this option first, but no heading is written for an option that is
  // not shown. It must stay pending until the next visible option of the same section, here d.
  hidden.hidden = true;
  hidden.section = "T";
  add(options, "d", 'd', "D").section = "T";
  EXPECT_EQ(help_lines(options, plain),
            (lines_t{"S:", "  -a, --a  A", "  -b, --b  B", "\\nT:",
                     "  -d, --d  D"}));
}

TEST(HelpTexts, HiddenOptionKeepsItsTextsAndTheirSectionInThePlainHelp) {
  option_list options;
  add(options, "a", 'a', "A");
  quillet_option &hidden = add(options, "hid", 0, "Hidden");
  hidden.hidden = true;
  hidden.section = "More";
  // The texts around a hidden option are written even when its own line is not, and they bring the
  // section heading with them. The line break at the end of the text stays in its entry as an
  // escape.
  hidden.text_before = "before\n";
  hidden.text_after = "after";
  EXPECT_EQ(help_lines(options, plain),
            (lines_t{"  -a, --a    A", "\\nMore:", "before\\n", "after"}));
  EXPECT_EQ(help_lines(options, full),
            (lines_t{"  -a, --a    A", "\\nMore:", "before\\n",
                     "      --hid  Hidden", "after"}));
}

TEST(HelpHeadings, GroupAndModeHeadingsOncePerRunOfNames) {
  option_list options;
  quillet_option &g1 = add(options, "one", 0, "One");
  g1.group_name = "grp";
  g1.hidden = true;  // hidden options do not suppress the heading
  add(options, "two", 0, "Two").group_name = "grp";
  add(options, "three", 0, "Three").mode_name = "m";
  add(options, "four", 0, "Four").mode_name = "m";
  // The group has a description, which goes into the same entry as its heading, after a break and
  // two blanks. The mode's description is empty, so its heading stands alone.
  group_map groups{{"grp", Group{"Pick one of these", true}}};
  mode_map modes{{"m", Mode{""}}};
  // The plain view leaves out option one but still writes its group heading. Option two has the
  // same group name and does not repeat it; the heading for mode m comes once for its two options.
  EXPECT_EQ(help_lines(options, plain, false, "", groups, modes),
            (lines_t{"\\n Group: grp\\n  Pick one of these",
                     "      --two    Two", "\\n Mode: m",
                     "      --three  Three", "      --four   Four"}));
}

TEST(HelpHeadings, UnregisteredGroupFallsBackToTheOptionsCopy) {
  option_list options;
  // The group map is empty here, so the description has to come from the copy that in_group() puts
  // on the option.
  in_group(add(options, "one", 0, "One"), "g", "copied");
  EXPECT_EQ(help_lines(options, plain).front(), "\\n Group: g\\n  copied");
}

TEST(HelpArrays, LiteralEntriesAtTheIndent) {
  std::ostringstream out;
  // The entries are already contents of C literals: the escaped quote is put between the quotes as
  // it is and not escaped a second time. Each entry ends with a comma, a line break and the indent
  // for the next one.
  generate_help_literal_array(out, 2, {"first", "se\\\"cond"});
  EXPECT_EQ(out.str(), "\"first\",\n  \"se\\\"cond\",\n  ");
}

TEST(HelpArrays, MappedArrayPointsIntoTheLongerOne) {
  std::ostringstream out;
  std::string size = generate_help_option_print_from_lists(
      out, 2, {"a", "hidden", "b", "details", "c"}, {"a", "b", "c"},
      "args_help", "args_detailed_help");
  // The size counts the terminator: three lines and the closing 0 make 4. The source indexes are
  // the places of a, b and c in the longer list, 0, 2 and 4, so the lines between them are
  // skipped.
  EXPECT_EQ(size, "4");
  EXPECT_EQ(out.str(),
            "args_help[0] = args_detailed_help[0];\n  "
            "args_help[1] = args_detailed_help[2];\n  "
            "args_help[2] = args_detailed_help[4];\n  "
            "args_help[3] = 0; \n  ");
}

TEST(HelpArrays, MappedArrayOfEmptyListsHoldsOnlyTheTerminator) {
  std::ostringstream out;
  EXPECT_EQ(generate_help_option_print_from_lists(out, 0, {}, {}, "t", "s"), "1");
  // At indent 0 nothing follows the line break, while the blank after the semicolon of the
  // terminator stays.
  EXPECT_EQ(out.str(), "t[0] = 0; \n");
}

TEST(HelpArrays, MappingTheRealViews) {
  option_list options;
  add_help_and_version(options);
  quillet_option &hidden = add(options, "hid", 0, "Hidden");
  hidden.hidden = true;
  hidden.details = "details";
  add(options, "last", 'l', "Last");
  lines_t long_list = help_lines(options, detailed);
  lines_t short_list = help_lines(options, plain);
  // The detailed list holds help, version, the hidden option, its details and last, at 0 to 4. The
  // plain list lacks the entries at 2 and 3, so its third line must point at 4.
  ASSERT_EQ(long_list.size(), 5u);
  std::ostringstream out;
  EXPECT_EQ(generate_help_option_print_from_lists(out, 2, long_list, short_list,
                                                  "h", "d"),
            std::to_string(short_list.size() + 1));
  EXPECT_EQ(out.str(),
            "h[0] = d[0];\n  h[1] = d[1];\n  h[2] = d[4];\n  h[3] = 0; \n  ");
}

// A hidden option before the first section: the full view writes the
// heading after a line break, the plain view (where nothing precedes it)
// without.  The plain array stores that heading as a literal and goes on
// pointing at the later lines.
TEST(HelpArrays, ALineMissingFromTheLongerArrayIsStoredItself) {
  option_list options;
  add(options, "secret", 0, "Hidden").hidden = true;
  quillet_option &first = add(options, "first", 'f', "First");
  first.section = "Main";
  add(options, "second", 's', "Sec??nd");
  lines_t long_list = help_lines(options, full);
  lines_t short_list = help_lines(options, plain);
  // These two assertions pin the difference that the test rests on: the same heading has a leading
  // break in one list and none in the other, so searching the longer list for "Main:" finds
  // nothing.
  ASSERT_EQ(long_list.at(1), "\\nMain:");
  ASSERT_EQ(short_list.at(0), "Main:");
  std::ostringstream out;
  // The heading missing from the full list takes index 0 as a literal. The two option lines are
  // found at 2 and 3, and the terminator brings the size to 4.
  EXPECT_EQ(generate_help_option_print_from_lists(out, 2, long_list, short_list, "h", "f"), "4");
  EXPECT_EQ(out.str(),
            "h[0] = \"Main:\";\n  h[1] = f[2];\n  h[2] = f[3];\n  h[3] = 0; \n  ");

  // Literal lines are written so that no trigraph can form.
  std::ostringstream literal;
  // The list itself still holds the two question marks side by side; the escape between them is
  // added only when the line is written as a literal.
  generate_help_literal_array(literal, 0, {short_list.back()});
  EXPECT_NE(literal.str().find("Sec?\\?nd"), std::string::npos) << literal.str();
}

// The three help-array callbacks of the generator: the longest array that is
// generated is written out line by line, each shorter one points into it.
class HelpArrayCallbacks : public ::testing::Test {
 protected:
  // --help, --opt (with details "More" when asked) and --secret (hidden when
  // asked); the column is 16 either way.
  void build(bool hidden, bool details) {
    option_list &list = desc.options;
    add_help_and_version(list);
    // Dropping --version also keeps the column at 16, set by the 14 characters of "
    // --secret". With it, the 15 characters of "  -V, --version" would move every description to
    // 17 and the expected entries would no longer match.
    list.pop_back();  // no --version: three lines are enough
    quillet_option &opt = add(list, "opt", 'o', "An option");
    if (details) opt.details = "More";
    add(list, "secret", 0, "Hidden").hidden = hidden;
  }

  // Each test calls build() first, so the description is complete when the generator receives it.
  // struct_name gives the arrays their names, such as args_help and args_full_help.
  std::unique_ptr<CmdlineParserCreator> generator(bool strict_hidden = false) {
    generator_options options;
    options.struct_name = "args";
    options.strict_hidden = strict_hidden;
    return std::make_unique<CmdlineParserCreator>(desc, options);
  }

  // Runs one callback at indent 2, which is why each expected entry ends with a line break and two
  // blanks.
  std::string write(const skel::callback &callback) {
    std::ostringstream out;
    callback(out, 2);
    return out.str();
  }

  // The entries as they stand in a literal array, with the texts at column 16: four blanks after
  // the 12 characters of "  -h, --help", five after the 11 of "  -o, --opt" and two after the 14
  // of "      --secret".
  const std::string help_entry = "\"  -h, --help    Print help and exit\",\n  ";
  const std::string opt_entry = "\"  -o, --opt     An option\",\n  ";
  const std::string more_entry = "\"  More\",\n  ";
  const std::string secret_entry = "\"      --secret  Hidden\",\n  ";

  description desc;
};

TEST_F(HelpArrayCallbacks, PlainHelpAloneIsLiteral) {
  build(false, false);
  auto gen = generator();
  EXPECT_EQ(write(gen->source_template().help_option_print),
            help_entry + opt_entry + secret_entry);
  // With nothing hidden and no details, the plain array is itself the literal one, and its size
  // stays empty. The tests below get a number where the plain array is mapped.
  EXPECT_EQ(gen->source_template().help_array_size, "");
}

TEST_F(HelpArrayCallbacks, HiddenOptionsMakeTheFullHelpLiteralAndMapThePlain) {
  build(true, false);
  auto gen = generator();
  EXPECT_EQ(write(gen->source_template().full_help_option_print),
            help_entry + opt_entry + secret_entry);
  EXPECT_EQ(write(gen->source_template().help_option_print),
            "args_help[0] = args_full_help[0];\n  "
            "args_help[1] = args_full_help[1];\n  "
            "args_help[2] = 0; \n  ");
  // Two visible lines and the terminator make 3, although the full array has three lines of its
  // own.
  EXPECT_EQ(gen->source_template().help_array_size, "3");
}

TEST_F(HelpArrayCallbacks, DetailsMakeTheDetailedHelpLiteralAndMapTheOthers) {
  build(true, true);
  auto gen = generator();
  EXPECT_EQ(write(gen->source_template().detailed_help_option_print),
            help_entry + opt_entry + more_entry + secret_entry);
  // The detailed array holds help, opt, the details and secret at 0 to 3. The full view has no
  // details, so its third entry jumps from 1 to 3; the plain view stops after two lines.
  EXPECT_EQ(write(gen->source_template().full_help_option_print),
            "args_full_help[0] = args_detailed_help[0];\n  "
            "args_full_help[1] = args_detailed_help[1];\n  "
            "args_full_help[2] = args_detailed_help[3];\n  "
            "args_full_help[3] = 0; \n  ");
  EXPECT_EQ(write(gen->source_template().help_option_print),
            "args_help[0] = args_detailed_help[0];\n  "
            "args_help[1] = args_detailed_help[1];\n  "
            "args_help[2] = 0; \n  ");
  EXPECT_EQ(gen->source_template().help_array_size, "3");
}

TEST_F(HelpArrayCallbacks, StrictHiddenMapsThePlainHelpIntoTheDetailedOne) {
  build(true, true);
  auto gen = generator(true);
  // Strict hiding removes the secret option from the longest array as well. The details are then
  // the only line that the plain array has to leave out.
  EXPECT_EQ(write(gen->source_template().detailed_help_option_print),
            help_entry + opt_entry + more_entry);
  EXPECT_EQ(write(gen->source_template().help_option_print),
            "args_help[0] = args_detailed_help[0];\n  "
            "args_help[1] = args_detailed_help[1];\n  "
            "args_help[2] = 0; \n  ");
  EXPECT_EQ(gen->source_template().help_array_size, "3");
}

}  // namespace

// The commands block: after the options, its texts at the options' column,
// further right for a longer name, and on a line of their own after a name
// of 30 columns or more; the help text wraps as an option's does.
TEST(CommandHelpLines, AlignWithTheOptions) {
  struct command_case {
    std::vector<std::pair<std::string, std::string>> commands;
    lines_t expected;
  };
  // Thirty characters is the first length whose text goes below the name, to column 32, where the
  // text of an overlong option goes as well.
  const std::string long_name(30, 'c');
  // In the first case "  -V, --version" sets column 17. The name of 21 characters moves it to 2 +
  // 21 + 2 = 25. In the last case the text runs from 17 to 77, " tail" would end at 82, and the
  // rest continues at 17 + 2 = 19. The empty first entry is the blank line before the heading.
  const command_case cases[] = {
      {{{"commit", "record changes"}, {"log", "show the history"}},
       {"", "Commands:", "  commit         record changes", "  log            show the history"}},
      {{{"a-rather-long-command", "x"}}, {"", "Commands:", "  a-rather-long-command  x"}},
      {{{long_name, "x"}}, {"", "Commands:", "  " + long_name + "\\n" + blanks(32) + "x"}},
      {{{"wrap", std::string(60, 'w') + " tail"}},
       {"", "Commands:", "  wrap           " + std::string(60, 'w') + "\\n                   tail"}},
  };
  for (const command_case &c : cases) {
    description desc;
    add_help_and_version(desc.options);
    add(desc.options, "verbose", 'v', "be verbose");
    for (const auto &command : c.commands) {
      command_entry entry;
      entry.name = command.first;
      entry.help = command.second;
      desc.commands.push_back(std::move(entry));
    }
    EXPECT_EQ(generate_command_help_lines(desc), c.expected);
  }
  // Without commands the result is empty: neither the blank line nor the heading is written.
  EXPECT_TRUE(generate_command_help_lines(description()).empty());
}

namespace {

// What of a help line a translation may replace: the description's texts
// and the words the help adds; the option's part, the values, the default
// and the variable's name stand as written.  A line is one lead and one
// body: the layout at run time starts the body where the tool does.
TEST(HelpViewLines, TranslatableTextsAndWordsOnly) {
  description desc;
  quillet_option &option = with_default(
      with_values(add(desc.options, "col", 'c', "the colour", ARG_STRING), {"r", "b"}), "r");
  // Sets every kind of annotation at once, so that the order and the separators of the whole body
  // can be checked on a single option.
  option.min_value = "1";
  option.env = "COL";
  option.required = true;
  option.group_name = "g";
  add(desc.options, "fast", 0, "", ARG_FLAG).flag_default = true;
  const std::vector<help_line> lines = help_view_lines(desc, false, "(req)", false, false);
  // Makes the role of each piece visible: angle brackets for what may be translated, square
  // brackets for everything else. An empty piece still shows as an empty pair of brackets.
  const auto translated = [](const std::vector<help_piece> &pieces) {
    std::string words;
    for (const help_piece &piece : pieces)
      words += (piece.kind == help_piece::role::translated ? "<" : "[") + piece.text +
               (piece.kind == help_piece::role::translated ? ">" : "]");
    return words;
  };
  // The three lines are the group heading, the option col and the flag fast. The assertion stops
  // the test before the indexes below could run past the end.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(translated(lines[0].lead), "[\\n ]<Group>[: g]");
  EXPECT_EQ(translated(lines[1].lead), "[  -c, --col=STRING  ]");
  // "  -c, --col=STRING" has 18 characters, the longest option part here, and the two blanks after
  // it belong to the lead. The body therefore starts at column 20.
  EXPECT_EQ(lines[1].column, 20u);
  EXPECT_EQ(lines[1].indent, 2u);
  EXPECT_EQ(translated(lines[1].body),
            "<the colour>[  (]<possible values=>[\\\"r\\\", \\\"b\\\"][ ]<min=>[1][ ]"
            "<default=>[`r'][ ]<env=>[COL][)][ ]<(req)>");
  // An empty help text is never looked up.
  EXPECT_EQ(translated(lines[2].body), "[][  (]<default=>[on][)]");
  const std::vector<std::string> view = generate_help_view(desc, false, "(req)", false, false);
  // Laying out the pieces must give exactly the line that the help view holds at the same index,
  // so both functions have to return the same lines in the same order.
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(laid_out(lines[i]), view[i]);
}

}  // namespace
