// The strings of the generated code against the longest literal C99
// compilers must accept: each text is measured as the compiler counts it
// and reported once, at its statement.
#include "gen/literal_length_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "option_records.h"
#include "text/decode.h"
#include "text/help_text.h"

namespace {

using lines = std::vector<std::string>;

const std::size_t limit = c99_string_literal_limit;

// A description read from "in.qsp" with the option 'a' on line 3.
struct described {
  description desc;
  generator_options options;
  described() : desc(described_in("in.qsp")) {
    desc.package = "p";
    define(desc, "a", 'a', 3);
  }
  quillet_option &a() { return *desc.options.front(); }
  lines problems() {
    collected_diagnostics found;
    const bool sound =
        check_literal_lengths(desc, options, compute_help_views(desc, options), found);
    EXPECT_EQ(sound, found.lines().empty());
    return found.lines();
  }
};

// A text of `length` characters that wrapping leaves as long: words of
// nine letters (a word longer than a line would move to a line of its own).
std::string text_of(std::size_t length) {
  std::string text;
  while (text.size() < length) text += text.size() % 10 == 9 ? ' ' : 'x';
  if (text.back() == ' ') text.back() = 'x';
  return text;
}

std::string over(std::size_t length) {
  return " would make a string of " + std::to_string(length) +
         " characters, over the 4095 that C99 compilers must accept";
}

TEST(LiteralLengthTest, TextsAtTheLimitPassAndOneCharacterMoreIsReportedWhereItStands) {
  struct row {
    const char *name;
    std::function<void(described &, const std::string &)> set;
    std::string reported;  // for a text one character over the limit
  };
  // The usage follows "Usage: " in its literal.
  const std::size_t usage_prefix = 7;
  const std::vector<row> rows = {
      // A program's text is reported at the line of its statement.
      {"purpose",
       [](described &d, const std::string &t) {
         d.desc.purpose = t;
         d.desc.lines.purpose = 4;
       },
       "in.qsp:4: the purpose"},
      {"description",
       [](described &d, const std::string &t) {
         d.desc.description_text = t;
         d.desc.lines.description = 5;
       },
       "in.qsp:5: the description"},
      {"versiontext",
       [](described &d, const std::string &t) {
         d.desc.versiontext = t;
         d.desc.lines.versiontext = 6;
       },
       "in.qsp:6: the versiontext"},
      {"usage",
       [](described &d, const std::string &t) {
         d.desc.usage = t.substr(usage_prefix);
         d.desc.lines.usage = 7;
       },
       "in.qsp:7: the usage"},
      // An explicit usage leaves the package out of it; an option with no
      // help line shows its values and default nowhere else.
      {"package",
       [](described &d, const std::string &t) {
         d.desc.package = t;
         d.desc.lines.package = 1;
         d.desc.usage = "u";
       },
       "in.qsp:1: the package"},
      {"version",
       [](described &d, const std::string &t) {
         d.desc.version = t;
         d.desc.lines.version = 2;
       },
       "in.qsp:2: the version"},
      // The tool's text stems from no statement.
      {"package from the tool",
       [](described &d, const std::string &t) {
         d.options.set_package = t;
         d.desc.lines.package = 1;
         d.desc.usage = "u";
       },
       "in.qsp: the package"},
      {"default", [](described &d, const std::string &t) {
         d.a().hidden = true;
         d.options.strict_hidden = true;
         d.a().arg_type = ARG_STRING;
         d.a().default_value = t;
       },
       "in.qsp:3: the default value of option 'a'"},
      {"accepted value", [](described &d, const std::string &t) {
         d.a().hidden = true;
         d.options.strict_hidden = true;
         d.a().arg_type = ARG_STRING;
         with_values(d.a(), {"x", t});
       },
       "in.qsp:3: an accepted value of option 'a'"},
  };
  for (const row &r : rows) {
    described at_limit, beyond;
    r.set(at_limit, text_of(limit));
    r.set(beyond, text_of(limit + 1));
    EXPECT_EQ(at_limit.problems(), lines()) << r.name;
    EXPECT_EQ(beyond.problems(), lines{r.reported + over(limit + 1)}) << r.name;
  }
}

TEST(LiteralLengthTest, EscapesCountAsTheCharactersTheyStandFor) {
  described d;
  // Nine characters in each word of 16 bytes, and nine plain ones at the end.
  std::string text;
  for (std::size_t i = 0; i < limit / 9 - 1; ++i) text += "\\x41\\101\\\"xxxxx ";
  text += "xxxxxxxxx";
  d.desc.purpose = text;
  EXPECT_EQ(d.problems(), lines());
  d.desc.purpose = text + "\\\"";
  EXPECT_EQ(d.problems(), lines{"in.qsp: the purpose" + over(limit + 1)});
}

// The length of each line of a view as the generated code writes it.
std::vector<std::size_t> view_lengths(const described &d, bool hidden, bool details) {
  std::vector<std::size_t> lengths;
  for (const std::string &line :
       generate_help_option_list(d.desc.options, d.desc.groups, d.desc.modes,
                                 d.options.strict_hidden, "", hidden, details))
    lengths.push_back(decode_c_escapes(line).size());
  return lengths;
}

TEST(LiteralLengthTest, HelpLinesOfEveryViewEachReportedOnceAtTheirStatement) {
  described d;
  d.a().description = text_of(limit / 2);
  EXPECT_EQ(d.problems(), lines());
  d.a().description = text_of(limit);
  ASSERT_GT(view_lengths(d, false, false).at(0), limit);
  EXPECT_EQ(d.problems(), lines{"in.qsp:3: the help line of option 'a'" +
                                over(view_lengths(d, false, false)[0])});

  // A hidden option's line stands in two views, its details in one, the
  // heading of its group in three.
  described h;
  h.a().hidden = true;
  h.a().description = text_of(limit);
  h.a().details = text_of(limit);
  h.desc.groups["g"] = Group{text_of(limit), false};
  h.desc.groups["g"].def_line = 2;
  h.a().group_name = "g";
  const std::vector<std::size_t> detailed = view_lengths(h, true, true);
  ASSERT_EQ(detailed.size(), 3u);
  EXPECT_EQ(h.problems(), (lines{"in.qsp:2: the heading of group 'g'" + over(detailed[0]),
                                 "in.qsp:3: the help line of option 'a'" + over(detailed[1]),
                                 "in.qsp:3: the details of option 'a'" + over(detailed[2])}));
  // With --strict-hidden the hidden option has no line at all.
  h.options.strict_hidden = true;
  EXPECT_EQ(h.problems(), lines{"in.qsp:2: the heading of group 'g'" + over(detailed[0])});
}

}  // namespace
