// The literals of generated C as a compiler counts them.
#include "gen/literal_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::size_t> lengths_over(const std::string &text, std::size_t limit) {
  std::vector<std::size_t> lengths;
  for (const long_literal &literal : long_literals(text, limit)) lengths.push_back(literal.length);
  return lengths;
}

TEST(LiteralScanTest, AdjacentLiteralsJoinAndEscapesCountOnce) {
  struct row {
    const char *text;
    std::vector<std::size_t> over_3;
  };
  const std::vector<row> rows = {
      {"x = \"abc\";", {}},
      {"x = \"abcd\";", {4}},
      {"x = \"ab\" \"cd\";", {4}},                          // one literal after concatenation
      {"x = \"ab\"\n  /* c \" */ \"cd\";", {4}},           // across a line and a comment
      {"f(\"ab\", \"cd\");", {}},                           // two literals
      {"x = \"\\n\\x41\\101\";", {}},                       // three characters
      {"x = \"\\\"\\\\?\\?\";", {4}},                       // quote, backslash, two '?'
      {"c = '\"'; s = \"ab\"; d = '\\'';", {}},             // quotes in character constants
      {"/* \"abcdef\" */ x; // \"abcdef\"\n", {}},          // inside comments
  };
  for (const row &r : rows) EXPECT_EQ(lengths_over(r.text, 3), r.over_3) << r.text;
}

TEST(LiteralScanTest, ReportsTheLineOfTheFirstPart) {
  const std::vector<long_literal> found =
      long_literals("a;\n/* x\n y */\ns = \"abcd\"\n  \"e\";\nt = \"ab\";\nu = \"abcdef\";\n", 3);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, 4u);
  EXPECT_EQ(found[0].length, 5u);
  EXPECT_EQ(found[1].line, 7u);
  EXPECT_EQ(found[1].length, 6u);
}

}  // namespace
