// The checks that a finished description yields sound C: its derived names
// are identifiers and collide with nothing, its texts hold only valid C
// escapes, its numbers fit their types.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "model/c_literals_check.h"
#include "model/c_names.h"
#include "model/c_names_check.h"
#include "model/description.h"
#include "option_records.h"
#include "report/diagnostics.h"

namespace {

// A description read from "in.qsp" whose options are added with the lines
// they would have had; `automatic` leading options stand for the automatic
// ones (no line).
struct described {
  // Shared by the helpers below: tests add options, groups and modes here, and each check reads it
  // as it stands at that moment.
  description desc;
  // The name given here is the prefix of the expected reports, such as "in.qsp:2:". A test that
  // wants the prefix for standard input resets desc.input_name.
  described() : desc(described_in("in.qsp")) {}

  quillet_option &option(const std::string &long_name, int line, arg_type_code type = ARG_NO) {
    if (line > 0) return define(desc, long_name, 0, line, type);
    return append_finished_option(desc.options, long_name, 0, "d", type);
  }

  // The values are attached after the option exists, and in the order given, because the reports
  // on enumerators depend on both the option's name and its list.
  quillet_option &enumerated(const std::string &long_name, int line,
                             const std::vector<std::string> &values) {
    return with_values(option(long_name, line, ARG_ENUM), values);
  }

  // Collects into a fresh sink on each call, so calls do not see each other's reports. It also
  // expects the returned verdict to agree with the reports: true exactly when there are none.
  // Every test that uses this helper therefore checks that rule too.
  std::vector<std::string> name_problems() const {
    collected_diagnostics sink;
    const bool sound = check_c_names(desc, sink);
    EXPECT_EQ(sound, sink.lines().empty());
    return sink.lines();
  }

  // Works like name_problems() for the texts and numbers. The default sources treat package and
  // version as text from the description; a test passes its own sources to mark them as raw.
  std::vector<std::string> literal_problems(const c_literal_sources &sources = {}) const {
    collected_diagnostics sink;
    const bool sound = check_c_literals(desc, sink, sources);
    EXPECT_EQ(sound, sink.lines().empty());
    return sink.lines();
  }
};

using lines = std::vector<std::string>;

// The test works on the bytes of a name, so letters outside ASCII are refused, and so is an empty
// name or one that ends in a newline.
TEST(CIdentifierTest, AsciiLettersDigitsAndUnderscoreNotLeadingDigit) {
  for (const char *good : {"a", "_x", "a1", "A_b_9", "_"})
    EXPECT_TRUE(is_c_identifier(good)) << good;
  // The UTF-8 name is split before its last "e" because a hexadecimal escape takes every hex digit
  // that follows: "\x9fe" would be read as one escape that is too large for a char.
  for (const char *bad : {"", "1a", "a b", "a-b", "a.b", "a+b",
                          "gr\xc3\xb6\xc3\x9f"
                          "e",
                          "a\n"})
    EXPECT_FALSE(is_c_identifier(bad)) << bad;
  // Keywords of C and of C++ both count, since "class" and "and" are reserved in C++ only.
  for (const char *keyword : {"int", "struct", "class", "and", "_Bool", "nullptr", "typeof"})
    EXPECT_TRUE(is_c_keyword(keyword)) << keyword;
  // A keyword has to match as a whole word; starting with "int" is not enough.
  EXPECT_FALSE(is_c_keyword("integer"));
}

// Each name here needs a conversion or a special case, yet none may raise a report: hyphen and dot
// in an option name become underscores, and a hyphen in an enum value becomes MINUS_, so
// "dark-blue" gives colour_arg_darkMINUS_blue.
TEST(CNamesCheckTest, ASoundDescriptionPasses) {
  described d;
  d.option("help", 0);
  d.option("a-b.c", 1, ARG_INT).multiple = true;
  d.enumerated("colour", 2, {"+1", "-1", "dark-blue"});
  d.desc.groups["input files"].def_line = 3;
  d.desc.modes["fast"];
  EXPECT_EQ(d.name_problems(), lines());
}

// The kinds of names are converted by different rules. A dot is replaced in an option name but not
// in an enum value, so "a.b" stays visible in c_arg_a.b; a space is replaced in a group name but
// not in an option name, so "x y" fails. The empty name gets a message of its own.
TEST(CNamesCheckTest, NamesThatMakeNoIdentifier) {
  described d;
  d.option("", 1);
  d.option("x y", 2);
  d.enumerated("c", 3, {"a.b", "ok"});
  d.desc.groups["a+b"].def_line = 4;
  d.desc.modes["m*"];         // no line known
  d.desc.input_name.reset();  // standard input
  // Without an input name the reports start with "quillet", and the mode, which has no line,
  // leaves the line number out altogether. Options are reported before groups, and groups before
  // modes.
  EXPECT_EQ(d.name_problems(),
            lines({"quillet:1: empty long option name",
                   "quillet:2: option 'x y' gives the variable name 'x y', which is not a C "
                   "identifier",
                   "quillet:3: enum value 'a.b' of option 'c' gives the enumerator 'c_arg_a.b', "
                   "which is not a C identifier",
                   "quillet:4: group 'a+b' gives the counter name 'a+b', which is not a C "
                   "identifier",
                   "quillet: mode 'm*' gives the counter name 'm*', which is not a C identifier"}));
}

// Both the option name and the name derived from it are escaped, so a newline in a name cannot
// break the report into two lines.
TEST(CNamesCheckTest, ControlCharactersAreShownEscaped) {
  described d;
  d.option("a\nb\x01", 1);
  EXPECT_EQ(d.name_problems(),
            lines({"in.qsp:1: option 'a\\nb\\x01' gives the variable name 'a\\nb\\x01', which "
                   "is not a C identifier"}));
}

TEST(CNamesCheckTest, TheLaterStatementReportsAVariableNameGivenTwice) {
  described d;
  d.option("full-help", 0);
  d.option("a-b", 1);
  d.option("a_b", 2);
  d.option("full.help", 3);
  // Before finalisation the variable name is derived from the long name.
  d.option("a.b", 4).var_name.reset();
  EXPECT_EQ(d.name_problems(),
            lines({"in.qsp:2: option 'a_b' gives the variable name 'a_b', which is also the "
                   "variable name of option 'a-b' (line 1)",
                   "in.qsp:3: option 'full.help' gives the variable name 'full_help', which is "
                   "also the variable name of the automatic option 'full-help'",
                   "in.qsp:4: option 'a.b' gives the variable name 'a_b', which is also the "
                   "variable name of option 'a-b' (line 1)"}));
}

TEST(CNamesCheckTest, CountersGivenTwiceAreReportedByTheLaterLine) {
  described d;
  d.desc.groups["a-b"].def_line = 5;
  d.desc.groups["a b"].def_line = 2;
  d.desc.modes["m.n"];
  d.desc.modes["m n"];
  EXPECT_EQ(d.name_problems(),
            lines({"in.qsp:5: group 'a-b' gives the counter name 'a_b', which is also the counter "
                   "name of group 'a b' (line 2)",
                   "in.qsp: mode 'm.n' gives the counter name 'm_n', which is also the counter "
                   "name of mode 'm n'"}));
}

// The hyphen is spelled out as MINUS_, so "a-b" and "aMINUS_b" both end as c_arg_aMINUS_b. A value
// that is simply repeated gets a different message, because there the two spellings are the same.
TEST(CNamesCheckTest, EnumeratorsOfOneOption) {
  described d;
  d.enumerated("c", 1, {"a-b", "aMINUS_b", "z", "z"});
  EXPECT_EQ(d.name_problems(),
            lines({"in.qsp:1: enum values 'a-b' and 'aMINUS_b' of option 'c' both give the "
                   "enumerator 'c_arg_aMINUS_b'",
                   "in.qsp:1: option 'c' lists the enum value 'z' twice"}));
}

TEST(CNamesCheckTest, DerivedNamesAgainstEachOtherAndTheGeneratedCode) {
  described d;
  d.option("free", 1, ARG_STRING).multiple = true;  // free_list: a function of the source
  // Gives the enumerator a_arg_b_list, the same text as the list variable of the multiple option
  // on the next line: a-arg-b becomes a_arg_b and then gains _list.
  d.enumerated("a", 2, {"b_list"});
  d.option("a-arg-b", 3, ARG_STRING).multiple = true;
  d.enumerated("b", 4, {"c__NULL"});
  d.enumerated("b_arg_c", 5, {"d"});  // its null enumerator is b_arg_c__NULL
  // A multiple option without argument has no list (cmd_line_list is the
  // source's); a counter and a member live apart from file-scope names.
  d.option("cmd-line", 6).multiple = true;
  d.desc.groups["b_arg_d"].def_line = 7;
  d.option("g", 8, ARG_STRING).group_name = std::string("b_arg_d");
  EXPECT_EQ(d.name_problems(),
            lines({"in.qsp:1: option 'free' gives the list variable 'free_list', which is also a "
                   "name of the generated source",
                   "in.qsp:3: option 'a-arg-b' gives the list variable 'a_arg_b_list', which is "
                   "also the enumerator of option 'a' (line 2)",
                   "in.qsp:5: option 'b_arg_c' gives the enumerator 'b_arg_c__NULL', which is "
                   "also the enumerator of option 'b' (line 4)"}));
}

// The good cases sit at the limits. "\1234" is the octal escape \123 followed by a plain 4,
// "\x00ff" still has the value 255 because leading zeros do not add to it, and "\\d" is an escaped
// backslash followed by a letter.
TEST(CEscapeTest, ValidEscapesPassAndTheFirstInvalidOneIsShown) {
  for (const char *good : {"plain", "\\n\\t\\a\\b\\f\\r\\v\\'\\\"\\?\\\\", "\\101\\0\\377\\7",
                           "\\x41\\xfF\\x00ff", "\\u00e9\\U0001F600\\u0024", "\\\\d", "\\1234"})
    EXPECT_EQ(first_invalid_escape(good), "") << good;
  const struct {
    const char *text, *shown;
  } bad[] = {
      {"\\d", "\\d"},
      {"a\\x", "\\x"},
      {"\\xg1", "\\x"},
      {"\\400", "\\400"},
      {"\\777", "\\777"},
      {"\\x100", "\\x100"},
      {"\\u00", "\\u00"},
      {"\\u0041", "\\u0041"},
      {"\\ud800", "\\ud800"},
      {"\\U00110000", "\\U00110000"},
      {"end\\", "\\"},
      {"\\8", "\\8"},
      {"ok\\n then \\e", "\\e"},
      {"\\ ", "\\ "},
  };
  for (const auto &c : bad) EXPECT_EQ(first_invalid_escape(c.text), c.shown) << c.text;
}

// An empty default fits each numeric type tried here, and for strings and enums no number is
// expected at all.
TEST(NumericFitTest, TheRangeOfEachType) {
  // The bit pattern rule by numbers: 0xFFFF is 65535, above 32767 but within 16 bits, so it is
  // unsigned_only, while 0x10000 needs a 17th bit and is out of range. The rule does not reach
  // long and long long, whose 0xFFFFFFFFFFFFFFFF is refused. For floating types, 1e-320 is still a
  // subnormal double, 1e-400 becomes zero, and a written 0.0 is not mistaken for such a loss.
  const struct {
    const char *text;
    arg_type_code type;
    numeric_fit fit;
  } cases[] = {
      {"32767", ARG_SHORT, numeric_fit::fits},
      {"-32768", ARG_SHORT, numeric_fit::fits},
      // a decimal short or int keeps to the signed range; a hexadecimal or
      // octal one without a minus sign may be a bit pattern of the unsigned
      // type
      {"32768", ARG_SHORT, numeric_fit::out_of_range},
      {"65535", ARG_SHORT, numeric_fit::out_of_range},
      {"0xFFFF", ARG_SHORT, numeric_fit::unsigned_only},
      {" +0177777", ARG_SHORT, numeric_fit::unsigned_only},
      {"0x10000", ARG_SHORT, numeric_fit::out_of_range},
      {"65536", ARG_SHORT, numeric_fit::out_of_range},
      {"-32769", ARG_SHORT, numeric_fit::out_of_range},
      {"-0x8000", ARG_SHORT, numeric_fit::fits},
      {"-0xFFFF", ARG_SHORT, numeric_fit::out_of_range},
      {"-2147483648", ARG_INT, numeric_fit::fits},
      {"2147483648", ARG_INT, numeric_fit::out_of_range},
      {"4294967295", ARG_INT, numeric_fit::out_of_range},
      {"0xFFFFFFFF", ARG_INT, numeric_fit::unsigned_only},
      {"037777777777", ARG_INT, numeric_fit::unsigned_only},
      {"0x100000000", ARG_INT, numeric_fit::out_of_range},
      {"4294967296", ARG_INT, numeric_fit::out_of_range},
      {"0xFFFFFFFFFFFFFFFF", ARG_LONG, numeric_fit::out_of_range},
      {" +010", ARG_INT, numeric_fit::fits},
      {"", ARG_INT, numeric_fit::fits},
      {"12abc", ARG_INT, numeric_fit::not_a_number},
      {"9223372036854775807", ARG_LONG, numeric_fit::fits},
      {"9223372036854775808", ARG_LONG, numeric_fit::out_of_range},
      {"-9223372036854775808", ARG_LONGLONG, numeric_fit::fits},
      {"0xFFFFFFFFFFFFFFFF", ARG_LONGLONG, numeric_fit::out_of_range},
      {"3.4e38", ARG_FLOAT, numeric_fit::fits},
      {"1e39", ARG_FLOAT, numeric_fit::out_of_range},
      {"1e-50", ARG_FLOAT, numeric_fit::fits},
      {"inf", ARG_FLOAT, numeric_fit::fits},
      {"-nan", ARG_DOUBLE, numeric_fit::fits},
      {"1e308", ARG_DOUBLE, numeric_fit::fits},
      {"1e309", ARG_DOUBLE, numeric_fit::out_of_range},
      {"1e-320", ARG_DOUBLE, numeric_fit::fits},
      {"1e-400", ARG_DOUBLE, numeric_fit::truncated_to_zero},
      {"0.0", ARG_DOUBLE, numeric_fit::fits},
      {"", ARG_DOUBLE, numeric_fit::fits},
      {"anything", ARG_STRING, numeric_fit::fits},
      {"", ARG_ENUM, numeric_fit::fits},
  };
  for (const auto &c : cases)
    EXPECT_EQ(numeric_default_fit(c.text, c.type), c.fit) << c.text << " type " << c.type;
  // Where long double is no wider than double, 1e400 does not fit, so the expectation holds only
  // on platforms with a larger exponent range.
  if (LDBL_MAX_10_EXP > 400) {
    EXPECT_EQ(numeric_default_fit("1e400", ARG_LONGDOUBLE), numeric_fit::fits);
  }
  EXPECT_EQ(numeric_default_fit("1e99999", ARG_LONGDOUBLE), numeric_fit::out_of_range);
}

// Puts one bad escape into each kind of text, mostly different ones, so that a report can be
// traced to its field. The purpose holds a valid escape and must stay out of the list.
TEST(CLiteralsCheckTest, EveryTextOfTheDescriptionIsChecked) {
  described d;
  d.desc.package = std::string("p\\d");
  d.desc.version = std::string("v\\d");
  d.desc.purpose = std::string("ok\\n");
  d.desc.usage = std::string("\\q");
  d.desc.groups["g"] = Group{"group \\q", false, 2};
  // A string option, so that the bad default and the bad accepted value are judged by their
  // escapes alone and not as numbers.
  quillet_option &o = d.option("a", 3, ARG_STRING);
  o.description = std::string("\\z");
  o.default_value = std::string("\\x");
  o.type_label = std::string("\\400");
  o.details = std::string("\\8");
  o.text_before = std::string("\\y");
  o.section = std::string("s\\w");
  with_values(o, {"\\x", "fine"});
  d.option("b", 4).section = std::string("s\\w");  // the shared section is reported once
  // Texts of the whole description come first, then the groups, then the option's fields, with the
  // accepted values last.
  EXPECT_EQ(d.literal_problems(),
            lines({"in.qsp: invalid escape sequence '\\d' in the package",
                   "in.qsp: invalid escape sequence '\\d' in the version",
                   "in.qsp: invalid escape sequence '\\q' in the usage",
                   "in.qsp:2: invalid escape sequence '\\q' in the description of group 'g'",
                   "in.qsp:3: invalid escape sequence '\\z' in the description of option 'a'",
                   "in.qsp:3: invalid escape sequence '\\x' in the default value of option 'a'",
                   "in.qsp:3: invalid escape sequence '\\400' in the typestr of option 'a'",
                   "in.qsp:3: invalid escape sequence '\\8' in the details of option 'a'",
                   "in.qsp:3: invalid escape sequence '\\y' in the text before option 'a'",
                   "in.qsp:3: invalid escape sequence '\\w' in the section 's\\w'",
                   "in.qsp:3: invalid escape sequence '\\x' in the accepted value '\\x' of option "
                   "'a'"}));
  // A package and a version from the tool's command line are raw text.
  c_literal_sources raw;
  // Raw text is not read as C escapes, so the two reports on package and version drop out: 11 less
  // 2 leaves 9.
  raw.package_is_raw = raw.version_is_raw = true;
  EXPECT_EQ(d.literal_problems(raw).size(), 9u);
}

TEST(CLiteralsCheckTest, DefaultsAndBoundsOutOfRange) {
  described d;
  d.option("s", 1, ARG_SHORT).default_value = std::string("0xFFFF");  // written with a cast
  // 65536 is one more than 16 bits can hold, so no cast could keep its value.
  d.option("t", 2, ARG_SHORT).default_value = std::string("65536");
  d.option("f", 3, ARG_FLOAT).default_value = std::string("1e39");
  d.option("e", 4, ARG_INT).default_value = std::string("4x");
  // The first bound is the largest 32-bit unsigned value and passes; the second is one above it
  // and is the only one reported.
  multiple(d.option("m", 5, ARG_INT), 4294967295, 4294967296);
  EXPECT_EQ(d.literal_problems(),
            lines({"in.qsp:2: default value '65536' of option 't' is out of the range of short",
                   "in.qsp:3: default value '1e39' of option 'f' is out of the range of float",
                   "in.qsp:4: default value '4x' of option 'e' is not a number",
                   "in.qsp:5: multiple bound '4294967296' of option 'm' is above the range of "
                   "unsigned int"}));
}

// Accepted values are converted as arguments are: out of range is refused,
// an underflow is not; values of a string option are no numbers.
TEST(CLiteralsCheckTest, AcceptedValuesOutOfRange) {
  described d;
  // The hexadecimal value passes as a 32-bit pattern, while the decimal one is 2 to the power 31,
  // one above the largest int.
  with_values(d.option("i", 1, ARG_INT), {"0xFFFFFFFF", "2147483648"});
  with_values(d.option("f", 2, ARG_FLOAT), {"1e-50", "1e39"});
  with_values(d.option("s", 3, ARG_STRING), {"99999999999999999999"});
  EXPECT_EQ(d.literal_problems(),
            lines({"in.qsp:1: accepted value '2147483648' of option 'i' is out of the range of int",
                   "in.qsp:2: accepted value '1e39' of option 'f' is out of the range of float"}));
}

}  // namespace
