/*
 * Checks the lint rules by building small descriptions, completing them with finished() and
 * comparing the resulting warnings as printed lines. The table lint_cases carries most of the
 * rules: a row's function fills a description, and the parameterized test turns it into lines
 * through lint_lines. The tests after the table cover what a row does not express, such as
 * agreement with the help generator, the mark of required options and the report written to a
 * stream. The fourth argument of define() is the line number that the expected warnings begin
 * with. Texts are compared to the letter, so rewording a warning means changing it here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "option_records.h"
#include "companion/lint.h"
#include "text/help_text.h"

namespace {

using lines_t = std::vector<std::string>;

// Keeps the order in which lint_description gives the warnings, so comparisons with the result
// check that order too. The text in show_required is the mark of required options and counts
// towards the width of their help lines.
lines_t lint_lines(const description &desc, const std::string &show_required = "") {
  lines_t lines;
  for (const lint_warning &warning : lint_description(desc, show_required).warnings)
    lines.push_back(lint_line(warning));
  return lines;
}

// A description that uses every feature the rules look at, soundly.
void sound_description(description &b) {
  // Much of this comes close to what a rule warns about without crossing the line. A rule that
  // grows too broad therefore fails the SoundDescription row and the report test, which both
  // expect no warnings.
  quillet_option &speed = define(b, "speed", 's', 3, ARG_STRING);
  with_values(speed, {"fast", "slow", "a", "ab"});  // "a" has no abbreviation to lose
  quillet_option &level = define(b, "level", 'l', 4, ARG_INT, 1);
  with_values(level, {"10", "100"});  // numbers are not abbreviated
  with_default(define(b, "name", 'n', 5, ARG_STRING), "x");
  quillet_option &tune = define(b, "tune", 0, 6, ARG_INT, 1);  // the default fills an omitted argument
  tune.arg_optional = true;
  with_default(tune, "2");
  multiple(define(b, "item", 'i', 7, ARG_STRING), 3, 3);
  multiple(define(b, "many", 'm', 8, ARG_STRING), 2, {});
  b.groups["output"] = Group{"", true};
  b.groups["spare"] = Group{"", false};  // an empty optional group harms nobody
  define(b, "stdout", 0, 9).group_name = "output";
  define(b, "file", 0, 10, ARG_STRING).group_name = "output";
  b.modes["read"] = Mode{""};
  b.modes["write"] = Mode{""};
  define(b, "in", 0, 11).mode_name = "read";
  quillet_option &fast = define(b, "fast-in", 0, 12, ARG_INT, 1);  // required only in its mode
  fast.mode_name = "read";
  // Both options belong to mode read and can be given together; the cross-mode rule needs two
  // different modes.
  fast.depends_on = "in";
  with_default(fast, "1");
  define(b, "out", 0, 13).mode_name = "write";
  define(b, "secret", 0, 14).hidden = true;
  quillet_option &hidden_user = define(b, "hidden-user", 0, 15);
  hidden_user.hidden = true;
  hidden_user.depends_on = "secret";  // both hidden: shown together
  define(b, "plain", 0, 16).depends_on = "name";
  // The help takes 8 columns up to the name, as in "  -x, --", so a name of 23 characters ends the
  // option part at 31.
  define(b, "twenty-three-characters", 0, 17);  // 31 columns: still fits
}

// One row of the table: build fills a description that has only its file name, and expected lists
// every warning it must give, in order. automatic_help is turned off in a single row, where the
// letter 'h' is free because there is no automatic --help to lose it.
struct lint_case {
  const char *name;
  std::function<void(description &)> build;
  lines_t expected;
  bool automatic_help = true;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of lint_case. Without it a failing row would be shown as raw bytes.
void PrintTo(const lint_case &row, std::ostream *out) { *out << row.name; }

class LintRules : public testing::TestWithParam<lint_case> {};

TEST_P(LintRules, GiveExactlyTheExpectedWarnings) {
  description desc = described_in("app.qsp");
  GetParam().build(desc);
  // finished() has to come after build, since it completes the description with the automatic
  // options that the shadowed-short rule compares against. Whole lists are compared, so an extra
  // warning fails a row just as a missing one does.
  EXPECT_EQ(lint_lines(finished(desc, {GetParam().automatic_help})), GetParam().expected);
}

const lint_case lint_cases[] = {
    {"SoundDescription", sound_description, {}},
    {"RequiredOptionWithDefault",
     [](description &b) { with_default(define(b, "level", 'l', 4, ARG_INT, 1), "3"); },
     {"app.qsp:4: warning: option '--level' is required, so its default \"3\" never applies "
      "[unused-default]"}},
    {"DefaultOfOptionWithoutArgument",
     [](description &b) { with_default(define(b, "quiet", 'q', 2), "x"); },
     {"app.qsp:2: warning: option '--quiet' takes no argument, so its default \"x\" never "
      "applies [unused-default]"}},
    {"RequiredOnlyForWantOfOptional",
     [](description &b) {
       // Four required options give one warning. This one takes no argument, belongs to no mode
       // and was not marked required explicitly; each of the other three differs in one of these
       // points and stays silent.
       define(b, "verbose", 'v', 3, ARG_NO, 1).required_explicit = false;
       define(b, "meant", 0, 4, ARG_NO, 1);  // "required" written: meant
       b.modes["m"] = Mode{""};
       quillet_option &moded = define(b, "moded", 0, 5, ARG_NO, 1);  // only while its mode is used
       moded.required_explicit = false;
       moded.mode_name = "m";
       define(b, "name", 'n', 6, ARG_STRING, 1).required_explicit = false;  // takes an argument
     },
     {"app.qsp:3: warning: option '--verbose' takes no argument and is required, so it must be "
      "given on every call (add \"optional\", or make it a flag) [required-without-argument]"}},
    {"MinimumAboveMaximum",
     [](description &b) { multiple(define(b, "item", 'i', 5, ARG_INT), 5, 3); },
     {"app.qsp:5: warning: option '--item' must occur at least 5 and at most 3 times, so it "
      "can never be given [impossible-occurrences]"}},
    // Bounds meet as numbers, whether written alike or not, of every type.
    {"RangeOfOneValue",
     [](description &b) {
       // The bounds are equal as numbers though spelled differently, and the message shows them as
       // written. The range of span holds 5 and 6, and floor has no upper bound, so neither is
       // reported.
       with_range(define(b, "level", 'l', 3, ARG_INT), "5", "0x5");
       with_range(define(b, "ratio", 'r', 4, ARG_FLOAT), "0.5", "0.5");
       with_range(define(b, "span", 's', 5, ARG_INT), "5", "6");
       with_range(define(b, "floor", 'f', 6, ARG_INT), "5", {});
     },
     {"app.qsp:3: warning: the range of option '--level' (min=5 max=0x5) holds one value only "
      "[single-value-range]",
      "app.qsp:4: warning: the range of option '--ratio' (min=0.5 max=0.5) holds one value only "
      "[single-value-range]"}},
    {"RequiredGroupWithoutMembers",
     [](description &b) {
       // Both groups are required, but input gets a member below, so output alone is reported. The
       // warning belongs to no option, hence the "-" where the line number would stand.
       b.groups["output"] = Group{"", true};
       b.groups["input"] = Group{"", true};
       define(b, "in", 0, 3).group_name = "input";
     },
     {"app.qsp:-: warning: group 'output' is required but has no options, so every command "
      "line fails [empty-required-group]"}},
    {"DependencyOnHiddenOption",
     [](description &b) {
       define(b, "secret", 0, 2).hidden = true;
       define(b, "user", 'u', 3).depends_on = "secret";
     },
     {"app.qsp:3: warning: option '--user' depends on the hidden option '--secret' "
      "[hidden-dependency]"}},
    {"DependencyOnOptionOfAnotherMode",
     [](description &b) {
       b.modes["read"] = Mode{""};
       b.modes["write"] = Mode{""};
       define(b, "in", 0, 2).mode_name = "read";
       quillet_option &out = define(b, "out", 0, 3);
       out.mode_name = "write";
       out.depends_on = "in";
     },
     {"app.qsp:3: warning: option '--out' of mode 'write' depends on '--in' of mode 'read', "
      "so it can never be given [cross-mode-dependency]"}},
    {"DependencyOnOptionOfTheSameGroup",
     [](description &b) {
       b.groups["format"] = Group{"", false};
       define(b, "xml", 0, 2).group_name = "format";
       quillet_option &json = define(b, "json", 0, 3);
       json.group_name = "format";
       // Members of one group exclude each other, so json needs the very option that rules it out.
       // The dependency is enough for the warning; the group itself is not required.
       json.depends_on = "xml";
     },
     {"app.qsp:3: warning: option '--json' depends on '--xml' of its own group 'format', so it "
      "can never be given [same-group-dependency]"}},
    {"QuestionMarkAsShortOption", [](description &b) { define(b, "ask", '?', 2); },
     {"app.qsp:2: warning: short option '-?' of '--ask' is what getopt returns for an unknown "
      "option [question-mark-short]"}},
    {"LettersOfTheAutomaticOptions",
     [](description &b) {
       // Case matters here: 'h' collides with --help and 'V' with --version, while the lower-case
       // 'v' of an earlier row collides with neither.
       define(b, "host", 'h', 2, ARG_STRING);
       define(b, "verbose", 'V', 3);
     },
     {"app.qsp:2: warning: short option '-h' of '--host' leaves the automatic '--help' without "
      "its short option [shadowed-short]",
      "app.qsp:3: warning: short option '-V' of '--verbose' leaves the automatic '--version' "
      "without its short option [shadowed-short]"}},
    {"LetterHWithoutAutomaticHelp",
     [](description &b) { define(b, "host", 'h', 2, ARG_STRING); },
     {},
     false},
    {"ValueListedTwice",
     [](description &b) { with_values(define(b, "mode", 'm', 2, ARG_ENUM), {"a", "b", "a", "a"}); },
     {"app.qsp:2: warning: accepted value \"a\" of '--mode' is listed more than once "
      "[duplicate-value]"}},
    {"ValueThatBeginsAnother",
     [](description &b) {
       with_values(define(b, "when", 'w', 2, ARG_STRING), {"once", "on", "off", "never"});
     },
     {"app.qsp:2: warning: accepted value \"on\" of '--when' is a prefix of \"once\", so no "
      "abbreviation selects it [prefix-value]"}},
    {"OptionPartOfThirtyTwoColumns",
     [](description &b) {
       // 24 characters and the 8 columns before them make 32, one too many. The next name has 16,
       // so 24 with those columns; its argument adds 7, which makes 31, and the marks of an
       // optional argument add 2 more.
       define(b, "twenty-four-characters-a", 0, 2);
       quillet_option &typed = define(b, "sixteen-chars-ab", 0, 3, ARG_STRING);  // 31 columns
       typed.arg_optional = true;                                                // 33
     },
     {"app.qsp:2: warning: option '--twenty-four-characters-a' needs 32 columns in the help, "
      "so its description starts on the next line (31 fit) [long-option-part]",
      "app.qsp:3: warning: option '--sixteen-chars-ab' needs 33 columns in the help, so its "
      "description starts on the next line (31 fit) [long-option-part]"}},
    {"WordTooLongToWrap",
     [](description &b) {
       // The description starts at column 23 and the 70 letters cannot be split, so the line
       // reaches 23 + 70 = 93.
       define(b, "path", 'p', 2, ARG_STRING).description = "Where " + std::string(70, 'x');
     },
     {"app.qsp:2: warning: the help of option '--path' has a line of 93 columns: a word too "
      "long to wrap passes column 79 [wide-help-line]"}},
    {"WordTooLongToWrapInDisplayColumns",
     [](description &b) {
       // The 35 wide characters take 70 columns, again 23 + 70 = 93, though they are 105 bytes.
       // The combined text has 150 bytes but prints as 50 columns, so it ends at 73 and is not
       // reported; counting bytes or code points would get it wrong.
       std::string wide, combined;
       for (int i = 0; i < 35; ++i) wide += "\xE5\x90\x8D";  // two columns each
       for (int i = 0; i < 50; ++i) combined += "e\xCC\x81";  // one column each: it fits
       define(b, "path", 'p', 2, ARG_STRING).description = "Where " + wide;
       define(b, "name", 'n', 3, ARG_STRING).description = "Which " + combined;
     },
     {"app.qsp:2: warning: the help of option '--path' has a line of 93 columns: a word too "
      "long to wrap passes column 79 [wide-help-line]"}},
    {"WarningsInLineOrder",
     [](description &b) {
       define(b, "ask", '?', 9);
       with_default(define(b, "quiet", 'q', 4), "x");
       b.groups["output"] = Group{"", true};
     },
     {"app.qsp:-: warning: group 'output' is required but has no options, so every command "
      "line fails [empty-required-group]",
      "app.qsp:4: warning: option '--quiet' takes no argument, so its default \"x\" never "
      "applies [unused-default]",
      "app.qsp:9: warning: short option '-?' of '--ask' is what getopt returns for an unknown "
      "option [question-mark-short]"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LintRules, testing::ValuesIn(lint_cases),
                         [](const testing::TestParamInfo<lint_case> &row) {
                           // This becomes the last part of the test's name, where GoogleTest
                           // accepts only letters, digits and underscores and wants each name to
                           // be unique.
                           return std::string(row.param.name);
                         });

// The width the rule computes is the one that makes the help line break.
TEST(LintHelpLines, OptionPartRuleAgreesWithTheHelpLine) {
  description desc = described_in("app.qsp");
  quillet_option &fits = define(desc, "fifteen-chars-a", 0, 2, ARG_STRING);  // 30 columns
  quillet_option &breaks = define(desc, "sixteen-chars-ab", 0, 3, ARG_STRING);  // 31, then 33
  breaks.arg_optional = true;
  // In the generated help a line break is the two characters backslash and n, not a newline. The
  // 32 blanks after it lead to the description column, which is why an option part of 31 columns
  // still fits with one blank to spare.
  const std::string next_line = "\\n" + std::string(32, ' ');
  const unsigned column = help_description_column(desc.options);
  EXPECT_EQ(generate_help_option_line(fits, column, "").find(next_line), std::string::npos);
  EXPECT_NE(generate_help_option_line(breaks, column, "").find(next_line), std::string::npos);
  // The one warning has to be for sixteen-chars-ab, whose help line broke above; fifteen-chars-a
  // must give none, or the rule and the generator disagree.
  EXPECT_EQ(lint_lines(finished(desc)).size(), 1u);
}

TEST(LintHelpLines, WidthsArePrintedColumnsAndCountTheRequiredMark) {
  // 40 backslash-quote pairs take 80 bytes but print as 40 quotes: on its
  // own line, from column 23, the word ends at column 63.
  description quotes = described_in("app.qsp");
  std::string escaped;
  for (int i = 0; i < 40; ++i) escaped += "\\\"";
  define(quotes, "path", 'p', 2, ARG_STRING).description = "Where " + escaped;
  EXPECT_EQ(lint_lines(finished(quotes)), lines_t{});

  // A required mark too long for any line sticks out on a line of its own.
  description marked = described_in("app.qsp");
  define(marked, "path", 'p', 2, ARG_STRING, 1).description = "Where";
  const description &desc = finished(marked);
  EXPECT_EQ(lint_lines(desc), lines_t{});
  // The same description gave no warning without a mark. The 60 letters cannot be split and start
  // at column 23, so the line reaches 83.
  EXPECT_EQ(lint_lines(desc, std::string(60, 'm')),
            lines_t{"app.qsp:2: warning: the help of option '--path' has a line of 83 columns: "
                    "a word too long to wrap passes column 79 [wide-help-line]"});
}

TEST(LintReport, WritesOneLinePerWarningAndTellsWhetherAnyWasGiven) {
  description clean = described_in("app.qsp");
  sound_description(clean);
  std::ostringstream none;
  EXPECT_FALSE(write_lint_report(none, lint_description(finished(clean))));
  EXPECT_EQ(none.str(), "");

  description warned;  // standard input
  define(warned, "ask", '?', 2);
  std::ostringstream out;
  EXPECT_TRUE(write_lint_report(out, lint_description(finished(warned))));
  EXPECT_EQ(out.str(),
            "qsp:2: warning: short option '-?' of '--ask' is what getopt returns for an "
            "unknown option [question-mark-short]\n");
}

TEST(LintReport, ControlCharactersOfTextsStayOnTheLine) {
  description desc = described_in("app.qsp");
  // The default holds a real newline, tab and 0x01 byte. The warning prints them as \n, \t and the
  // octal \001, so it keeps to one line and can still be read line by line.
  with_default(define(desc, "quiet", 'q', 2), "a\nb\tc\x01");
  EXPECT_EQ(lint_lines(finished(desc)),
            lines_t{"app.qsp:2: warning: option '--quiet' takes no argument, so its default "
                    "\"a\\nb\\tc\\001\" never applies [unused-default]"});
}

}  // namespace
