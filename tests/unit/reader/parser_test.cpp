/*
 * Feeds description texts to the reader and checks both the records it builds and the exact text
 * of its reports. Most tests go through the fixture's parse(), which reads into the shared desc
 * and leaves the reports in errors; tests that read several inputs call reset() between them. The
 * expected reports fix the line number, the token, the source line and the column of the caret, so
 * a change in how the scanner counts or splits its input shows up here. The last tests cover the
 * depth of the parser stack and the time taken by a long input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include "model/argtypes.h"
#include "reader/parser.h"
#include "reader/read_description.h"

namespace {

// Holds what one reading leaves behind. GoogleTest makes a new fixture for each test, so state
// carries over only between the inputs of a single test.
class Parser : public testing::Test {
 protected:
  // Forgets the description, its file name and the reports.
  void reset() {
    // parse() replaces errors but clears neither desc nor file_name, so both must be reset before
    // an unrelated input. A test that wants a file name has to set it again afterwards.
    desc = description();
    file_name.reset();
    errors.clear();
  }

  // Reads `text` as the whole description from `file_name`; its reports
  // land in `errors`.
  int parse(const std::string &text) {
    // A new sink for each call keeps the reports of an earlier input out of errors.
    collected_diagnostics sink;
    // The result is 0 for an accepted text, 1 for a refused one and 2 when the parser stack is
    // exhausted.
    int result = read_description(text, file_name, model_settings(), desc, sink);
    errors = sink.text();
    return result;
  }

  // at() throws on a bad index, so a missing option fails the test instead of reading past the
  // end.
  const quillet_option &option(std::size_t index) const { return *desc.options.at(index); }

  description desc;
  // Empty stands for standard input, which the reports of the default sink show as "quillet".
  maybe_text file_name;
  std::string errors;
};

// The blanks in front of the caret in an expected report; the count is the caret's column,
// starting from 0.
std::string blanks(std::size_t count) { return std::string(count, ' '); }

TEST_F(Parser, EmptyDescriptionsAreAccepted) {
  for (const char *text : {"", "# only a comment\n\n   \t\n# and another"}) {
    EXPECT_EQ(parse(text), 0) << text;
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(desc.options.empty());
    EXPECT_FALSE(desc.package);
  }
}

TEST_F(Parser, HeaderStatementsDefineTheirTexts) {
  collected_diagnostics sink;
  // The parser is built directly here, as package_given() and versiontext_given() are asked of the
  // parser object, which parse() does not expose.
  description_parser parser("package \"p\" version \"1.0\"\n"
                            "purpose \"to test\" description \"a\\nb\"\n"
                            "usage \"u\" versiontext \"vt\" args \"--no-help\"",
                            model_settings(), desc, sink);
  ASSERT_EQ(parser.yyparse(), 0) << sink.text();
  EXPECT_EQ(desc.package, "p");
  EXPECT_EQ(desc.version, "1.0");
  EXPECT_EQ(desc.purpose, "to test");
  // The input holds a backslash followed by n, which the reader turns into a line feed.
  EXPECT_EQ(desc.description_text, "a\nb");
  EXPECT_EQ(desc.usage, "u");
  EXPECT_EQ(desc.versiontext, "vt");
  EXPECT_EQ(desc.args, "--no-help");
  EXPECT_EQ(parser.package_given(), 1);
  EXPECT_EQ(parser.versiontext_given(), 1);
  // Each text keeps the line of its keyword, for the reports about it.
  const description::statement_lines &lines = desc.lines;
  EXPECT_EQ(lines.package, 1);
  EXPECT_EQ(lines.version, 1);
  EXPECT_EQ(lines.purpose, 2);
  EXPECT_EQ(lines.description, 2);
  EXPECT_EQ(lines.usage, 3);
  EXPECT_EQ(lines.versiontext, 3);
}

TEST_F(Parser, SecondHeaderStatementIsRejectedAtItsString) {
  // args is not in this table because it may be repeated; the next test covers that.
  const std::pair<const char *, const char *> statements[] = {
      {"package", "package redefined"},
      {"version", "version redefined"},
      {"purpose", "purpose redefined"},
      {"description", "description redefined"},
      {"usage", "usage redefined"},
      {"versiontext", "versiontext redefined"},
  };
  for (const auto &[keyword, message] : statements) {
    reset();
    const std::string line = std::string(keyword) + " \"a\"";
    // The error is found once the second string has been read, so the token shown is its quote and
    // the caret stands just past the line's end. For package the line has 7 + 1 + 3 = 11
    // characters, hence 11 blanks.
    EXPECT_EQ(parse(line + "\n" + line + "\nargs \"x\""), 1) << keyword;
    EXPECT_EQ(errors, std::string("quillet:2: ") + message + " \"\n" +
                          "quillet:2: " + line + "\n" + "quillet:2: " +
                          blanks(line.size()) + "^\n");
    // The parse stopped there.
    EXPECT_FALSE(desc.args);
  }
}

TEST_F(Parser, LaterArgsAndSectionReplaceEarlierOnes) {
  ASSERT_EQ(parse("args \"--a\" args \"--b\"\n"
                  "section \"one\" sectiondesc=\"first\"\n"
                  "section \"two\"\n"
                  "option \"x\" x \"d\""),
            0)
      << errors;
  EXPECT_EQ(desc.args, "--b");
  EXPECT_EQ(option(0).section, "two");
  // The second section has no description of its own and must not inherit "first" from the section
  // it replaces.
  EXPECT_FALSE(option(0).section_desc);
}

TEST_F(Parser, DefgroupRequirednessAndDescription) {
  // The empty ending is a defgroup without any word about being required, which counts as
  // optional.
  const std::pair<const char *, bool> endings[] = {
      {"yes", true}, {"required", true}, {"", false},
      {"no", false}, {"optional", false},
  };
  for (const auto &[ending, required] : endings) {
    reset();
    ASSERT_EQ(parse(std::string("defgroup \"g\" ") + ending), 0) << errors;
    EXPECT_EQ(desc.groups.at("g").required, required) << ending;
    EXPECT_EQ(desc.groups.at("g").desc, "");
  }
  reset();
  // Blanks around the equals sign are accepted, and mode "n" is closed by the end of the input
  // alone.
  ASSERT_EQ(parse("defgroup \"g\" groupdesc=\"the g\" required "
                  "defmode \"m\" modedesc = \"the m\" defmode \"n\""),
            0)
      << errors;
  EXPECT_EQ(desc.groups.at("g").desc, "the g");
  EXPECT_TRUE(desc.groups.at("g").required);
  EXPECT_EQ(desc.modes.at("m").desc, "the m");
  EXPECT_EQ(desc.modes.at("n").desc, "");
}

TEST_F(Parser, RedefinedGroupOrModeIsReportedWhereTheStatementEnds) {
  // Left open, the statement ends at the next token, which is shown.
  EXPECT_EQ(parse("defgroup \"g\"\ndefgroup \"g\"\n\n  text \"x\""), 1);
  // The caret follows the token that ended the statement: two blanks and the four letters of text
  // make 6.
  EXPECT_EQ(errors,
            "quillet:4: group redefined text\n"
            "quillet:4:   text \"x\"\n"
            "quillet:4: " + blanks(6) + "^\n");
  // At the end of input there is no token text.
  reset();
  EXPECT_EQ(parse("defmode \"m\"\ndefmode \"m\""), 1);
  EXPECT_EQ(errors,
            "quillet:2: mode redefined \n"
            "quillet:2: defmode \"m\"\n"
            "quillet:2: " + blanks(11) + "^\n");
  // With its last optional part the statement ends at its own last token.
  reset();
  EXPECT_EQ(parse("defgroup \"g\" yes\ndefgroup \"g\" required\ntext \"x\""),
            1);
  EXPECT_EQ(errors,
            "quillet:2: group redefined required\n"
            "quillet:2: defgroup \"g\" required\n"
            "quillet:2: " + blanks(21) + "^\n");
  // The text statement after the error was never taken in.
  EXPECT_FALSE(desc.pending_text);
  EXPECT_TRUE(desc.groups.at("g").required);
  reset();
  EXPECT_EQ(parse("defmode \"m\" modedesc=\"a\" defmode \"m\" modedesc=\"b\""),
            1);
  // An error on the first line of the input comes without the source line and the caret.
  EXPECT_EQ(errors, "quillet:1: mode redefined \"\n");
  // The refused definition leaves the first one as it was.
  EXPECT_EQ(desc.modes.at("m").desc, "a");
}

TEST_F(Parser, OptionStatementFillsTheRecord) {
  ASSERT_EQ(parse("package \"p\"\n"
                  "option \"output\" o \"Output file\" string typestr=\"FILE\" "
                  "default=\"a.out\" optional\n"
                  "option \"count\" - \"How many\"\n"
                  "  int details=\"more\" dependon=\"output\" argoptional\n"
                  "  hidden values=\"1\" , \"3\" default=\"3\" multiple(2-5) env=\"P_COUNT\"\n"
                  "option \"one\" 1 \"d\" flag on\n"
                  "option \"quiet\" ? \"d\" flag off"),
            0)
      << errors;
  ASSERT_EQ(desc.options.size(), 4u);

  const quillet_option &output = option(0);
  EXPECT_EQ(output.long_name, "output");
  EXPECT_EQ(output.short_name, 'o');
  EXPECT_EQ(output.description, "Output file");
  EXPECT_EQ(output.arg_type, ARG_STRING);
  EXPECT_EQ(output.type_label, "FILE");
  EXPECT_EQ(output.default_value, "a.out");
  EXPECT_FALSE(output.required);
  // The word optional was written, which is recorded apart from the state itself. Option count
  // says neither required nor optional, so there the mark stays false.
  EXPECT_TRUE(output.required_explicit);
  // The line is that of the option keyword, although the statement runs on to the next line.
  EXPECT_EQ(output.def_line, 2);
  EXPECT_EQ(output.def_file, nullptr);
  EXPECT_FALSE(output.env);

  const quillet_option &count = option(1);
  // A dash in place of the letter means no short option and is stored as 0, not as the character
  // '-'.
  EXPECT_EQ(count.short_name, 0);
  EXPECT_EQ(count.arg_type, ARG_INT);
  EXPECT_EQ(count.details, "more");
  EXPECT_EQ(count.depends_on, "output");
  EXPECT_TRUE(count.arg_optional);
  EXPECT_TRUE(count.hidden);
  ASSERT_TRUE(count.accepted_values);
  // The values keep the order in which they were written, and blanks around the comma are no part
  // of them.
  EXPECT_EQ(count.accepted_values->values(),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(count.default_value, "3");
  EXPECT_TRUE(count.multiple);
  EXPECT_EQ(count.occurrences.min, 2u);
  EXPECT_EQ(count.occurrences.max, 5u);
  EXPECT_EQ(count.env, "P_COUNT");
  EXPECT_FALSE(count.required_explicit);
  EXPECT_EQ(count.def_line, 3);

  // A digit is kept as its character, '1' and not the number 1.
  EXPECT_EQ(option(2).short_name, '1');
  EXPECT_EQ(option(2).arg_type, ARG_FLAG);
  EXPECT_EQ(option(2).flag_default, true);
  EXPECT_EQ(option(3).short_name, '?');
  EXPECT_EQ(option(3).flag_default, false);
}

TEST_F(Parser, LaterPropertyOverwritesEarlierOne) {
  ASSERT_EQ(parse("option \"a\" a \"d\" flag string default=\"x\" "
                  "default=\"y\" values=\"x\" values=\"y\",\"z\" required "
                  "optional multiple(3) multiple"),
            0)
      << errors;
  // A flag without on or off would be refused, yet the flag written here passes, because the
  // checks look at the finished record and its type by then is string.
  EXPECT_EQ(option(0).arg_type, ARG_STRING);
  EXPECT_EQ(option(0).default_value, "y");
  // A second list replaces the first instead of adding to it, so "x" is gone.
  EXPECT_EQ(option(0).accepted_values->values(),
            (std::vector<std::string>{"y", "z"}));
  EXPECT_FALSE(option(0).required);
  // The bare multiple at the end also removes the bounds that multiple(3) had set.
  EXPECT_EQ(option(0).occurrences.min, std::nullopt);
  EXPECT_EQ(option(0).occurrences.max, std::nullopt);
}

// Bounds are counts, 0 standing for none; leading zeros are no part of the
// number, and more digits than a count holds give the largest count.
TEST_F(Parser, MultiplicityRanges) {
  using bound = std::optional<unsigned long long>;
  const bound none;
  // Bounds are read as decimal, so 010 is 10 and not 8 as it would be in an int option's value. A
  // single number sets both ends, a missing side leaves that end open, and 2-02 is a valid range
  // because its ends are compared as numbers.
  const std::pair<const char *, std::pair<bound, bound>> ranges[] = {
      {"multiple", {none, none}},      {"multiple(3)", {3, 3}},
      {"multiple(2-)", {2, none}},     {"multiple(-5)", {none, 5}},
      {"multiple(2-5)", {2, 5}},       {"multiple(010-20)", {10, 20}},
      {"multiple(2-02)", {2, 2}},      {"multiple(00-0)", {none, none}},
      {"multiple(4294967296)", {4294967296ULL, 4294967296ULL}},
      {"multiple(-99999999999999999999999)", {none, ULLONG_MAX}},
  };
  for (const auto &[written, bounds] : ranges) {
    reset();
    ASSERT_EQ(parse(std::string("option \"a\" a \"d\" string ") + written), 0)
        << written << errors;
    EXPECT_TRUE(option(0).multiple);
    EXPECT_EQ(option(0).occurrences.min, bounds.first) << written;
    EXPECT_EQ(option(0).occurrences.max, bounds.second) << written;
  }
}

TEST_F(Parser, DefinitionFileAndKeywordLine) {
  file_name = "in.qsp";
  ASSERT_EQ(parse("\n\ngroupoption\n\"a\" a\n\"d\"\ngroup=\"g\""), 1);
  // The group is undefined: reported at the option's keyword line.
  EXPECT_EQ(errors, "in.qsp:3: group undefined\n");

  reset();
  file_name = "in.qsp";
  ASSERT_EQ(parse("defmode \"m\"\nmodeoption \"a\" a \"d\"\n mode=\"m\""), 0);
  ASSERT_NE(desc.input_name, nullptr);
  EXPECT_EQ(*desc.input_name, "in.qsp");
  // Both are shared pointers, so this asks for the same string object and not merely for equal
  // text.
  EXPECT_EQ(option(0).def_file, desc.input_name);
  EXPECT_EQ(option(0).def_line, 2);
  EXPECT_EQ(option(0).mode_desc, "");
}

TEST_F(Parser, OptionChecksReportTheKeywordLine) {
  const std::pair<const char *, const char *> cases[] = {
      {"package \"p\"\noption \"f\" f \"d\"\n  flag\n  optional on\n",
       "quillet:2: invalid specification for this kind of option\n"},
      {"\n\noption \"f\" f \"d\" flag", 
       "quillet:3: you must specify the default flag status\n"},
      {"option \"help\" - \"d\"",
       "quillet:1: if you want to redefine --help, please use option "
       "--no-help\n"},
      {"option \"a\" a \"d\"\noption \"b\" a \"d\"",
       "quillet:2: short option redefined 'a'\n"},
      {"option \"a\" a \"d\"\n\noption \"a\" b \"d\"",
       "quillet:3: long option redefined 'a'\n"},
      {"option \"a\" a \"d\" group=\"g\"",
       "quillet:1: group specification for a non group option\n"},
  };
  for (const auto &[text, report] : cases) {
    reset();
    EXPECT_EQ(parse(text), 1) << text;
    EXPECT_EQ(errors, report);
  }
}

TEST_F(Parser, OptionIsCompleteBeforeTheNextTokenIsJudged) {
  // The option is added, then the stray word is a syntax error.
  EXPECT_EQ(parse("option \"a\" a \"d\" foo"), 1);
  // A word that is no keyword is matched one letter at a time, so only the f of foo is shown.
  EXPECT_EQ(errors, "quillet:1: syntax error f\n");
  // The option was complete when the error came, and it stays in the description although the
  // reading failed.
  EXPECT_EQ(desc.options.size(), 1u);
  // A rejected option is reported instead of the syntax error after it.
  reset();
  // Required with a capital letter is no keyword and would be a syntax error, but the check on
  // "help" runs first and ends the reading.
  EXPECT_EQ(parse("option \"help\" h \"d\" Required"), 1);
  EXPECT_EQ(errors,
            "quillet:1: if you want to redefine --help, please use option "
            "--no-help\n");
}

TEST_F(Parser, TextGoesToPendingTextOrToTheLastPlainOption) {
  ASSERT_EQ(parse("text \"A\" text \"B\"\n"
                  "option \"a\" a \"d\" text \"C\" text \"D\"\n"
                  "defgroup \"g\"\n"
                  "groupoption \"b\" b \"d\" group=\"g\" text \"E\"\n"
                  "option \"c\" c \"d\""),
            0)
      << errors;
  // Texts before the first option are joined without a separator and handed to the next plain
  // option.
  EXPECT_EQ(option(0).text_before, "AB");
  // "E" follows the group option b, yet it goes to a, the last option that is not in a group.
  EXPECT_EQ(option(0).text_after, "CDE");
  EXPECT_FALSE(option(1).text_before);
  EXPECT_FALSE(option(1).text_after);
  EXPECT_FALSE(option(2).text_before);
  EXPECT_FALSE(desc.pending_text);

  // Without a plain option before, text after a group option is pending.
  reset();
  ASSERT_EQ(parse("defgroup \"g\" groupoption \"b\" b \"d\" group=\"g\" "
                  "text \"T\" option \"c\" c \"d\""),
            0)
      << errors;
  // The group option at index 0 does not take the text; it waits for the plain option c at index
  // 1.
  EXPECT_EQ(option(1).text_before, "T");
}

// The input is a std::string and not a C string, so that it can hold a NUL byte.
struct syntax_case {
  const char *name;
  std::string input;
  std::string report;
};

TEST_F(Parser, SyntaxErrorsAreReportedOnceAtTheOffendingToken) {
  // The caret stands after a token that was read, but directly under a character that fits no
  // token, such as _ or the blank in a range. With two tabs before foo, the tabs fill columns 0 to
  // 15, f takes column 16 and the caret lands at 17. The NUL row passes the length 24, since
  // without it the string would end at that byte.
  const syntax_case cases[] = {
      {"invalid char with file, line and caret",
       "package \"p\"\nversion \"1\"\noption \"a\" _\n",
       "x.qsp:3: syntax error _\n"
       "x.qsp:3: option \"a\" _\n"
       "x.qsp:3: " + blanks(11) + "^\n"},
      {"first line has no context", "package package",
       "x.qsp:1: syntax error package\n"},
      {"end of input", "package \"p\"\noption \"a\" a",
       "x.qsp:2: syntax error \n"
       "x.qsp:2: option \"a\" a\n"
       "x.qsp:2: " + blanks(12) + "^\n"},
      {"unterminated string on its line", "package \"p\"\npurpose \"abc",
       "x.qsp:2: syntax error \n"
       "x.qsp:2: purpose \"abc\n"
       "x.qsp:2: " + blanks(12) + "^\n"},
      {"unterminated string over lines", "package \"p\"\npurpose \"abc\ndef",
       "x.qsp:3: syntax error \n"},
      {"word that is no keyword", "package \"p\"\nfoo",
       "x.qsp:2: syntax error f\n"
       "x.qsp:2: foo\n"
       "x.qsp:2:  ^\n"},
      {"tabs count eight, shown as written", "package \"p\"\n\t\tfoo",
       "x.qsp:2: syntax error f\n"
       "x.qsp:2: \t\tfoo\n"
       "x.qsp:2: " + blanks(17) + "^\n"},
      {"missing short name", "option \"a\" \"d\"",
       "x.qsp:1: syntax error \"\n"},
      {"missing equals sign", "package \"p\"\noption \"a\" a \"d\" default \"x\"",
       "x.qsp:2: syntax error \"\n"
       "x.qsp:2: option \"a\" a \"d\" default \"x\"\n"
       "x.qsp:2: " + blanks(28) + "^\n"},
      {"comma without value", "option \"a\" a \"d\" values=\"x\",\noption",
       "x.qsp:2: syntax error option\n"
       "x.qsp:2: option\n"
       "x.qsp:2: " + blanks(6) + "^\n"},
      {"blank inside a range", "\noption \"a\" a \"d\" multiple( 3)",
       "x.qsp:2: syntax error  \n"
       "x.qsp:2: option \"a\" a \"d\" multiple( 3)\n"
       "x.qsp:2: " + blanks(26) + "^\n"},
      {"line feed inside a range", "option \"a\" a \"d\"\nmultiple(2\n-5)",
       "x.qsp:2: syntax error \n"
       "x.qsp:2: multiple(2\n"
       "x.qsp:2: " + blanks(10) + "^\n"},
      {"unclosed range", "option \"a\" a \"d\" multiple(2-5",
       "x.qsp:1: syntax error \n"},
      {"NUL byte", std::string("package \"p\"\nversion\0 \"1\"", 24),
       "x.qsp:2: syntax error \n"
       "x.qsp:2: version\n"
       "x.qsp:2: " + blanks(7) + "^\n"},
      {"long line is cut", "package \"p\"\n" + std::string(2000, 'a'),
       "x.qsp:2: syntax error a\n"
       "x.qsp:2: " + std::string(1023, 'a') + "\n"
       "x.qsp:2:  ^\n"},
      {"groupdesc without equals sign", "defgroup \"g\" groupdesc \"x\"",
       "x.qsp:1: syntax error \"\n"},
  };
  for (const syntax_case &c : cases) {
    reset();
    // This has to follow reset(), which clears the file name.
    file_name = "x.qsp";
    EXPECT_EQ(parse(c.input), 1) << c.name;
    EXPECT_EQ(errors, c.report) << c.name;
  }
}

// Standard input is named as the sink names it: by default as quillet does,
// here as qsp does, in syntax errors and in the reports of option checks.
TEST_F(Parser, StandardInputIsShownAsTheSinkNamesIt) {
  EXPECT_EQ(parse("package \"p\"\n)"), 1);
  EXPECT_EQ(errors,
            "quillet:2: syntax error )\n"
            "quillet:2: )\n"
            "quillet:2: ^\n");
  // The name given to the sink replaces "quillet" where no file name is known.
  collected_diagnostics qsp("qsp");
  EXPECT_EQ(read_description("package \"p\"\n)", std::nullopt, model_settings(), desc, qsp), 1);
  EXPECT_EQ(qsp.text(),
            "qsp:2: syntax error )\n"
            "qsp:2: )\n"
            "qsp:2: ^\n");
  // The sink collects across readings, so without this the syntax error would still stand before
  // the next report.
  qsp.clear();
  EXPECT_EQ(read_description("option \"a\" a \"d\"\noption \"b\" a \"d\"\n", std::nullopt,
                             model_settings(), desc, qsp),
            1);
  EXPECT_EQ(qsp.text(), "qsp:2: short option redefined 'a'\n");
}

std::string repeated(const std::string &line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Completed statements stay on the parser stack with one entry each, and a text statement takes
// two while it is being read. The last of 9997 needs 9996 + 2 = 9998 entries and fits; one more
// statement needs 9999 and does not.
TEST_F(Parser, StackLimitAllows9997Statements) {
  EXPECT_EQ(parse(repeated("text \"x\"\n", 9997)), 0) << errors;
  EXPECT_EQ(desc.pending_text, std::string(9997, 'x'));

  reset();
  EXPECT_EQ(parse(repeated("text \"x\"\n", 9998)), 2);
  EXPECT_EQ(errors,
            "quillet:9998: memory exhausted \"\n"
            "quillet:9998: text \"x\"\n"
            "quillet:9998: " + blanks(8) + "^\n");
}

TEST_F(Parser, RangeWithTwoBoundsIsTheDeepestStatement) {
  // Keyword, three parts, the property list, "multiple" and the five tokens
  // of the range: eleven entries on top of the completed statements.
  const std::string statement =
      "option \"a\" a \"d\" string optional multiple(2-5)";
  // 9987 completed statements and the eleven entries make 9998, the same limit as above; with 9988
  // the closing parenthesis is the entry too many.
  EXPECT_EQ(parse(repeated("text \"x\"\n", 9987) + statement), 0) << errors;
  EXPECT_EQ(option(0).occurrences.max, 5u);

  reset();
  EXPECT_EQ(parse(repeated("text \"x\"\n", 9988) + statement), 2);
  EXPECT_EQ(errors, "quillet:9989: memory exhausted )\n"
                    "quillet:9989: " + statement + "\n"
                    "quillet:9989: " + blanks(statement.size()) + "^\n");
  // The option is added only once its statement is complete, so none is left behind.
  EXPECT_TRUE(desc.options.empty());
}

TEST_F(Parser, ReadsManyOptionsQuickly) {
  std::string text = "package \"p\" version \"1\"\n";
  // Each name is different and there are no short letters, as a repeated name or letter would be
  // refused.
  for (int i = 0; i < 5000; ++i)
    text += "option \"opt-" + std::to_string(i) +
            "\" - \"an option with a longer help text\" string "
            "typestr=\"VALUE\" default=\"x\" optional\n";
  // The clock starts after the text has been built, so only the reading is measured, and a steady
  // clock is not moved by changes to the system time.
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(parse(text), 0) << errors;
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(desc.options.size(), 5000u);
  // Linear work; a generous bound that only a quadratic pass would break.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed)
                .count(),
            1000);
  // Stores the measured time in the test report, where a slowdown can be seen long before the
  // bound above fails.
  RecordProperty(
      "microseconds",
      std::to_string(
          std::chrono::duration_cast<std::chrono::microseconds>(elapsed)
              .count()));
}

}  // namespace
