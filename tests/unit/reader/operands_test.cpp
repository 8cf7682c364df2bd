// The operands statement as the reader takes it: its parts, where it
// belongs, and the reports of a statement it refuses.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "reader/read_description.h"

namespace {

struct reading {
  int result;
  description desc;
  std::string errors;
};

reading read(const std::string &text) {
  reading r;
  collected_diagnostics sink;
  r.result = read_description(text, std::string("in.qsp"), model_settings(), r.desc, sink);
  r.errors = sink.text();
  return r;
}

TEST(OperandsStatement, PartsAreRecorded) {
  using bound = std::optional<unsigned long long>;
  const struct {
    const char *text;
    const char *word;
    std::optional<std::string> help;
    unsigned long long min;
    bound max;
  } cases[] = {
      {"operands \"FILE\"", "FILE", std::nullopt, 0, std::nullopt},
      {"operands \"SOURCE\" \"what to copy\" min=\"1\"", "SOURCE", "what to copy", 1,
       std::nullopt},
      // Either order; leading zeros; a bound too large for a count is kept
      // as the largest one (the C checks refuse it).
      {"operands \"F\" max=\"3\" min=\"02\"", "F", std::nullopt, 2, 3},
      {"operands \"F\"\n  \"help\"\n  max=\"1\"", "F", "help", 0, 1},
      {"operands \"F\" max=\"99999999999999999999999\"", "F", std::nullopt, 0, ULLONG_MAX},
      {"operands \"F\" min=\"0\" max=\"0001\"", "F", std::nullopt, 0, 1},
  };
  for (const auto &c : cases) {
    const reading r = read(std::string(c.text) + "\noption \"a\" a \"d\" flag off\n");
    ASSERT_EQ(r.result, 0) << c.text << "\n" << r.errors;
    ASSERT_TRUE(r.desc.operands) << c.text;
    EXPECT_EQ(r.desc.operands->word, c.word) << c.text;
    EXPECT_EQ(r.desc.operands->help, c.help) << c.text;
    EXPECT_EQ(r.desc.operands->min, c.min) << c.text;
    EXPECT_EQ(r.desc.operands->max, c.max) << c.text;
    EXPECT_EQ(r.desc.operands->line, 1) << c.text;
  }
}

TEST(OperandsStatement, InsideACommandItIsTheCommands) {
  const reading r = read(
      "package \"vcs\"\n"
      "command \"commit\" \"record\"\n"
      "command \"add\" \"add files\"\n"
      "operands \"FILE\" \"the files\" min=\"1\"\n"
      "option \"force\" f \"d\" flag off\n");
  ASSERT_EQ(r.result, 0) << r.errors;
  EXPECT_FALSE(r.desc.operands);
  EXPECT_FALSE(r.desc.commands[0].desc.operands);
  ASSERT_TRUE(r.desc.commands[1].desc.operands);
  EXPECT_EQ(r.desc.commands[1].desc.operands->word, "FILE");
  EXPECT_EQ(r.desc.commands[1].desc.operands->line, 4);
  EXPECT_EQ(r.desc.commands[1].desc.options.size(), 1u);
}

TEST(OperandsStatement, RefusedStatements) {
  const std::pair<const char *, const char *> cases[] = {
      {"package \"p\"\noperands \"\"", "in.qsp:2: empty operands word\n"},
      {"operands \"F\" min=\"x\"", "in.qsp:1: operands min=\"x\" is no count\n"},
      {"operands \"F\" max=\"\"", "in.qsp:1: operands max=\"\" is no count\n"},
      {"operands \"F\" min=\"-1\"", "in.qsp:1: operands min=\"-1\" is no count\n"},
      {"operands \"F\" max=\" 2\"", "in.qsp:1: operands max=\" 2\" is no count\n"},
      {"operands \"F\" max=\"0\"", "in.qsp:1: operands max=\"0\" would take no operand\n"},
      {"operands \"F\"\n min=\"3\" max=\"2\"", "in.qsp:1: operands min=\"3\" is above max=\"2\"\n"},
      // A bound given twice is a syntax error at the second.
      {"package \"p\"\noperands \"F\" min=\"1\" min=\"2\"",
       "in.qsp:2: syntax error min\n"
       "in.qsp:2: operands \"F\" min=\"1\" min=\"2\"\n"
       "in.qsp:2:                         ^\n"},
      {"package \"p\"\noperands min=\"1\"",
       "in.qsp:2: syntax error min\n"
       "in.qsp:2: operands min=\"1\"\n"
       "in.qsp:2:             ^\n"},
      // A second statement of the same parser, reported at the token after
      // it, as other redefinitions are.
      {"command \"c\" \"d\"\noperands \"F\"\noperands \"G\"\noption \"a\" a \"d\" flag off\n",
       "in.qsp:4: operands redefined option\n"
       "in.qsp:4: option \"a\" a \"d\" flag off\n"
       "in.qsp:4:       ^\n"},
      // The program's operands before its first command: the command words
      // come where its operands would.
      {"package \"p\"\noperands \"F\"\noption \"a\" a \"d\" flag off\ncommand \"c\" \"d\"\n",
       "in.qsp:2: a program with commands collects no operands: write the operands "
       "statement after the command that takes them\n"},
  };
  for (const auto &[text, report] : cases) {
    const reading r = read(text);
    EXPECT_EQ(r.result, 1) << text;
    EXPECT_EQ(r.errors, report) << text;
  }
}

}  // namespace
