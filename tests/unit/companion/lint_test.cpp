#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "built_description.h"
#include "companion/lint.h"
#include "text/help_text.h"

namespace {

using lines_t = std::vector<std::string>;

lines_t lint_lines(const description &desc, const std::string &show_required = "") {
  lines_t lines;
  for (const lint_warning &warning : lint_description(desc, show_required).warnings)
    lines.push_back(lint_line(warning));
  return lines;
}

// A description that uses every feature the rules look at, soundly.
void sound_description(description_builder &b) {
  quillet_option &speed = b.option("speed", 's', 3, ARG_STRING);
  set_values(speed, {"fast", "slow", "a", "ab"});  // "a" has no abbreviation to lose
  quillet_option &level = b.option("level", 'l', 4, ARG_INT, 1);
  set_values(level, {"10", "100"});  // numbers are not abbreviated
  set_default(b.option("name", 'n', 5, ARG_STRING), "x");
  quillet_option &tune = b.option("tune", 0, 6, ARG_INT, 1);  // the default fills an omitted argument
  tune.arg_optional = true;
  set_default(tune, "2");
  set_multiple(b.option("item", 'i', 7, ARG_STRING), 3, 3);
  set_multiple(b.option("many", 'm', 8, ARG_STRING), 2, {});
  b.group("output", true);
  b.group("spare", false);  // an empty optional group harms nobody
  b.option("stdout", 0, 9).group_name = "output";
  b.option("file", 0, 10, ARG_STRING).group_name = "output";
  b.mode("read");
  b.mode("write");
  b.option("in", 0, 11).mode_name = "read";
  quillet_option &fast = b.option("fast-in", 0, 12, ARG_INT, 1);  // required only in its mode
  fast.mode_name = "read";
  fast.depends_on = "in";
  set_default(fast, "1");
  b.option("out", 0, 13).mode_name = "write";
  b.option("secret", 0, 14).hidden = true;
  quillet_option &hidden_user = b.option("hidden-user", 0, 15);
  hidden_user.hidden = true;
  hidden_user.depends_on = "secret";  // both hidden: shown together
  b.option("plain", 0, 16).depends_on = "name";
  b.option("twenty-three-characters", 0, 17);  // 31 columns: still fits
}

struct lint_case {
  const char *name;
  std::function<void(description_builder &)> build;
  lines_t expected;
  bool automatic_help = true;
};

void PrintTo(const lint_case &row, std::ostream *out) { *out << row.name; }

class LintRules : public testing::TestWithParam<lint_case> {};

TEST_P(LintRules, GiveExactlyTheExpectedWarnings) {
  description_builder builder("app.qsp");
  GetParam().build(builder);
  EXPECT_EQ(lint_lines(builder.finish(GetParam().automatic_help)), GetParam().expected);
}

const lint_case lint_cases[] = {
    {"SoundDescription", sound_description, {}},
    {"RequiredOptionWithDefault",
     [](description_builder &b) { set_default(b.option("level", 'l', 4, ARG_INT, 1), "3"); },
     {"app.qsp:4: warning: option '--level' is required, so its default \"3\" never applies "
      "[unused-default]"}},
    {"DefaultOfOptionWithoutArgument",
     [](description_builder &b) { set_default(b.option("quiet", 'q', 2), "x"); },
     {"app.qsp:2: warning: option '--quiet' takes no argument, so its default \"x\" never "
      "applies [unused-default]"}},
    {"RequiredOnlyForWantOfOptional",
     [](description_builder &b) {
       b.option("verbose", 'v', 3, ARG_NO, 1).required_explicit = false;
       b.option("meant", 0, 4, ARG_NO, 1);  // "required" written: meant
       b.mode("m");
       quillet_option &moded = b.option("moded", 0, 5, ARG_NO, 1);  // only while its mode is used
       moded.required_explicit = false;
       moded.mode_name = "m";
       b.option("name", 'n', 6, ARG_STRING, 1).required_explicit = false;  // takes an argument
     },
     {"app.qsp:3: warning: option '--verbose' takes no argument and is required, so it must be "
      "given on every call (add \"optional\", or make it a flag) [required-without-argument]"}},
    {"MinimumAboveMaximum",
     [](description_builder &b) { set_multiple(b.option("item", 'i', 5, ARG_INT), 5, 3); },
     {"app.qsp:5: warning: option '--item' must occur at least 5 and at most 3 times, so it "
      "can never be given [impossible-occurrences]"}},
    {"RequiredGroupWithoutMembers",
     [](description_builder &b) {
       b.group("output", true);
       b.group("input", true);
       b.option("in", 0, 3).group_name = "input";
     },
     {"app.qsp:-: warning: group 'output' is required but has no options, so every command "
      "line fails [empty-required-group]"}},
    {"DependencyOnHiddenOption",
     [](description_builder &b) {
       b.option("secret", 0, 2).hidden = true;
       b.option("user", 'u', 3).depends_on = "secret";
     },
     {"app.qsp:3: warning: option '--user' depends on the hidden option '--secret' "
      "[hidden-dependency]"}},
    {"DependencyOnOptionOfAnotherMode",
     [](description_builder &b) {
       b.mode("read");
       b.mode("write");
       b.option("in", 0, 2).mode_name = "read";
       quillet_option &out = b.option("out", 0, 3);
       out.mode_name = "write";
       out.depends_on = "in";
     },
     {"app.qsp:3: warning: option '--out' of mode 'write' depends on '--in' of mode 'read', "
      "so it can never be given [cross-mode-dependency]"}},
    {"DependencyOnOptionOfTheSameGroup",
     [](description_builder &b) {
       b.group("format", false);
       b.option("xml", 0, 2).group_name = "format";
       quillet_option &json = b.option("json", 0, 3);
       json.group_name = "format";
       json.depends_on = "xml";
     },
     {"app.qsp:3: warning: option '--json' depends on '--xml' of its own group 'format', so it "
      "can never be given [same-group-dependency]"}},
    {"QuestionMarkAsShortOption", [](description_builder &b) { b.option("ask", '?', 2); },
     {"app.qsp:2: warning: short option '-?' of '--ask' is what getopt returns for an unknown "
      "option [question-mark-short]"}},
    {"LettersOfTheAutomaticOptions",
     [](description_builder &b) {
       b.option("host", 'h', 2, ARG_STRING);
       b.option("verbose", 'V', 3);
     },
     {"app.qsp:2: warning: short option '-h' of '--host' leaves the automatic '--help' without "
      "its short option [shadowed-short]",
      "app.qsp:3: warning: short option '-V' of '--verbose' leaves the automatic '--version' "
      "without its short option [shadowed-short]"}},
    {"LetterHWithoutAutomaticHelp",
     [](description_builder &b) { b.option("host", 'h', 2, ARG_STRING); },
     {},
     false},
    {"ValueListedTwice",
     [](description_builder &b) { set_values(b.option("mode", 'm', 2, ARG_ENUM), {"a", "b", "a", "a"}); },
     {"app.qsp:2: warning: accepted value \"a\" of '--mode' is listed more than once "
      "[duplicate-value]"}},
    {"ValueThatBeginsAnother",
     [](description_builder &b) {
       set_values(b.option("when", 'w', 2, ARG_STRING), {"once", "on", "off", "never"});
     },
     {"app.qsp:2: warning: accepted value \"on\" of '--when' is a prefix of \"once\", so no "
      "abbreviation selects it [prefix-value]"}},
    {"OptionPartOfThirtyTwoColumns",
     [](description_builder &b) {
       b.option("twenty-four-characters-a", 0, 2);
       quillet_option &typed = b.option("sixteen-chars-ab", 0, 3, ARG_STRING);  // 31 columns
       typed.arg_optional = true;                                                // 33
     },
     {"app.qsp:2: warning: option '--twenty-four-characters-a' needs 32 columns in the help, "
      "so its description starts on the next line (31 fit) [long-option-part]",
      "app.qsp:3: warning: option '--sixteen-chars-ab' needs 33 columns in the help, so its "
      "description starts on the next line (31 fit) [long-option-part]"}},
    {"WordTooLongToWrap",
     [](description_builder &b) {
       b.option("path", 'p', 2, ARG_STRING).description = "Where " + std::string(70, 'x');
     },
     {"app.qsp:2: warning: the help of option '--path' has a line of 93 columns: a word too "
      "long to wrap passes column 79 [wide-help-line]"}},
    {"WordTooLongToWrapInDisplayColumns",
     [](description_builder &b) {
       std::string wide, combined;
       for (int i = 0; i < 35; ++i) wide += "\xE5\x90\x8D";  // two columns each
       for (int i = 0; i < 50; ++i) combined += "e\xCC\x81";  // one column each: it fits
       b.option("path", 'p', 2, ARG_STRING).description = "Where " + wide;
       b.option("name", 'n', 3, ARG_STRING).description = "Which " + combined;
     },
     {"app.qsp:2: warning: the help of option '--path' has a line of 93 columns: a word too "
      "long to wrap passes column 79 [wide-help-line]"}},
    {"WarningsInLineOrder",
     [](description_builder &b) {
       b.option("ask", '?', 9);
       set_default(b.option("quiet", 'q', 4), "x");
       b.group("output", true);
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
                           return std::string(row.param.name);
                         });

// The width the rule computes is the one that makes the help line break.
TEST(LintHelpLines, OptionPartRuleAgreesWithTheHelpLine) {
  description_builder builder("app.qsp");
  quillet_option &fits = builder.option("fifteen-chars-a", 0, 2, ARG_STRING);  // 30 columns
  quillet_option &breaks = builder.option("sixteen-chars-ab", 0, 3, ARG_STRING);  // 31, then 33
  breaks.arg_optional = true;
  const std::string next_line = "\\n" + std::string(32, ' ');
  const unsigned column = help_description_column(builder.desc().options);
  EXPECT_EQ(generate_help_option_line(fits, column, "").find(next_line), std::string::npos);
  EXPECT_NE(generate_help_option_line(breaks, column, "").find(next_line), std::string::npos);
  EXPECT_EQ(lint_lines(builder.finish()).size(), 1u);
}

TEST(LintHelpLines, WidthsArePrintedColumnsAndCountTheRequiredMark) {
  // 40 backslash-quote pairs take 80 bytes but print as 40 quotes: on its
  // own line, from column 23, the word ends at column 63.
  description_builder quotes("app.qsp");
  std::string escaped;
  for (int i = 0; i < 40; ++i) escaped += "\\\"";
  quotes.option("path", 'p', 2, ARG_STRING).description = "Where " + escaped;
  EXPECT_EQ(lint_lines(quotes.finish()), lines_t{});

  // A required mark too long for any line sticks out on a line of its own.
  description_builder marked("app.qsp");
  marked.option("path", 'p', 2, ARG_STRING, 1).description = "Where";
  const description desc = marked.finish();
  EXPECT_EQ(lint_lines(desc), lines_t{});
  EXPECT_EQ(lint_lines(desc, std::string(60, 'm')),
            lines_t{"app.qsp:2: warning: the help of option '--path' has a line of 83 columns: "
                    "a word too long to wrap passes column 79 [wide-help-line]"});
}

TEST(LintReport, WritesOneLinePerWarningAndTellsWhetherAnyWasGiven) {
  description_builder clean("app.qsp");
  sound_description(clean);
  std::ostringstream none;
  EXPECT_FALSE(write_lint_report(none, lint_description(clean.finish())));
  EXPECT_EQ(none.str(), "");

  description_builder warned;  // standard input
  warned.option("ask", '?', 2);
  std::ostringstream out;
  EXPECT_TRUE(write_lint_report(out, lint_description(warned.finish())));
  EXPECT_EQ(out.str(),
            "quillet:2: warning: short option '-?' of '--ask' is what getopt returns for an "
            "unknown option [question-mark-short]\n");
}

TEST(LintReport, ControlCharactersOfTextsStayOnTheLine) {
  description_builder builder("app.qsp");
  set_default(builder.option("quiet", 'q', 2), "a\nb\tc\x01");
  EXPECT_EQ(lint_lines(builder.finish()),
            lines_t{"app.qsp:2: warning: option '--quiet' takes no argument, so its default "
                    "\"a\\nb\\tc\\001\" never applies [unused-default]"});
}

}  // namespace
