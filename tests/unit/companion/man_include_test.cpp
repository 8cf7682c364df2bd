#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "companion/man_include.h"

namespace {

using sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

sections read(const std::string &text) {
  man_include include;
  man_include_problem problem;
  EXPECT_TRUE(read_man_include(text, include, problem))
      << text << "\nline " << problem.line << ": " << problem.message;
  sections out;
  for (const man_include_section &section : include.sections)
    out.push_back({section.name, section.lines});
  return out;
}

TEST(ManInclude, SectionsAndTheirLines) {
  struct row {
    const char *text;
    sections expected;
  } rows[] = {
      {"", {}},
      {"[SEE ALSO]\n.BR qsp (1)\n", {{"SEE ALSO", {".BR qsp (1)"}}}},
      // Names in any case and spacing, blanks around the brackets; the
      // text is kept as written, inner blank lines and blanks included.
      {"  [see   Also]\t\n x \n\n  y\n", {{"SEE ALSO", {" x ", "", "  y"}}}},
      {"[Reporting-bugs_2]\nr", {{"REPORTING-BUGS_2", {"r"}}}},
      // Blank lines at either end of a section go; so do comments and blank
      // lines before the first heading.
      {"\n.\\\" made by hand\n'\\\" too\n\n[FILES]\n\n\n/etc/x\n\n\n[BUGS]\n",
       {{"FILES", {"/etc/x"}}, {"BUGS", {}}}},
      // A name given twice: one section, its texts in file order.
      {"[AUTHORS]\na\n\n[BUGS]\nb\n[authors]\n\nc\n", {{"AUTHORS", {"a", "c"}}, {"BUGS", {"b"}}}},
      // Lines ended by CR LF.
      {"[FILES]\r\n/etc/x\r\n", {{"FILES", {"/etc/x"}}}},
      // Brackets around no name, or around more than a name, are text.
      {"[EXAMPLES]\n[-v]\n[FILE]...\n[]\n[ X]\n[a.b]\n",
       {{"EXAMPLES", {"[-v]", "[FILE]...", "[]", "[ X]", "[a.b]"}}}},
  };
  for (const row &r : rows) EXPECT_EQ(read(r.text), r.expected) << r.text;
}

TEST(ManInclude, RefusedLines) {
  struct row {
    const char *text;
    int line;
    const char *message;
  } rows[] = {
      {"\nsome text\n[FILES]\n", 2, "text before the first [SECTION] heading"},
      {"[FILES]\nx\n[Name]\ny\n", 3,
       "[NAME] cannot be given: the NAME line comes from the description "
       "(--name gives its short description)"},
  };
  for (const row &r : rows) {
    man_include include;
    man_include_problem problem;
    EXPECT_FALSE(read_man_include(r.text, include, problem)) << r.text;
    EXPECT_EQ(problem.line, r.line) << r.text;
    EXPECT_EQ(problem.message, r.message) << r.text;
  }
}

TEST(ManInclude, LinesOfASection) {
  man_include include;
  man_include_problem problem;
  ASSERT_TRUE(read_man_include("[FILES]\nf\n[BUGS]\n", include, problem));
  ASSERT_NE(include.lines_of("FILES"), nullptr);
  EXPECT_EQ(*include.lines_of("FILES"), std::vector<std::string>{"f"});
  EXPECT_TRUE(include.lines_of("BUGS")->empty());
  EXPECT_EQ(include.lines_of("files"), nullptr);  // the names are kept in capitals
  EXPECT_EQ(include.lines_of("AUTHORS"), nullptr);
}

}  // namespace
