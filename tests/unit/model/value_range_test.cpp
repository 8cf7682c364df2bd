// The range of a numeric option: its checks, the numbers it compares, and
// when the generated parser must test a value against it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/value_range.h"
#include "option_records.h"

namespace {

// Puts one option at a time through the range functions of the model and compares their verdicts,
// numbers and exact texts with tables. Rows that need an option record build it in a fresh
// description with define() and with_range(), so no row sees another's bounds. In the tables none
// leaves a bound or default out, while an empty string is one that was written.
const maybe_text none;

struct range_case {
  arg_type_code type;
  maybe_text min, max, default_value;
  std::vector<std::string> values;
  std::string expected;  // the report after "x.qsp:7: "; empty: sound
};

std::string checked(const range_case &c) {
  description desc = described_in("x.qsp");
  quillet_option &option = define(desc, "n", 'n', 7, c.type);
  with_range(option, c.min, c.max);
  option.default_value = c.default_value;
  // Without this condition with_values() would attach an empty list, which is not the same as
  // having no list of accepted values.
  if (!c.values.empty()) with_values(option, c.values);
  collected_diagnostics sink;
  const bool sound = check_value_range(option, sink);
  // Verdict and reports must agree: a refusal without a report fails here, and so does a report
  // beside a true result.
  EXPECT_EQ(sound, sink.lines().empty());
  return sound ? std::string() : sink.text();
}

TEST(ValueRange, ChecksReportTheFirstProblemAtTheOptionsLine) {
  // Bounds are judged more strictly than defaults: 0xFFFF is out of range as a min of short, but
  // as a default it converts to -1 and falls below min 0. The float row with 0.1 as both max and
  // default is sound only if both are rounded alike, since 0.1 as a float is slightly above 0.1 as
  // a double.
  const range_case cases[] = {
      {ARG_INT, "1", "64", "4", {}, ""},
      {ARG_INT, "5", "5", none, {}, ""},
      {ARG_INT, "-0x10", "010", none, {"-16", "8"}, ""},
      {ARG_STRING, "1", none, none, {}, "min and max are for numeric options, and option 'n' is of type string"},
      {ARG_ENUM, none, "2", none, {"a"}, "min and max are for numeric options, and option 'n' is of type enum"},
      {ARG_NO, "1", none, none, {}, "min and max are for numeric options, and option 'n' takes no argument"},
      {ARG_FLAG, "1", none, none, {}, "min and max are for numeric options, and option 'n' is a flag"},
      // a bound is a number of the type, written without blanks
      {ARG_INT, "1.5", none, none, {}, "min '1.5' of option 'n' is not a number of type int"},
      {ARG_INT, "", none, none, {}, "min '' of option 'n' is not a number of type int"},
      {ARG_LONG, " 1", none, none, {}, "min ' 1' of option 'n' is not a number of type long"},
      {ARG_DOUBLE, none, "1e3 ", none, {}, "max '1e3 ' of option 'n' is not a number of type double"},
      // within the type, not a bit pattern of it, finite
      {ARG_SHORT, none, "32768", none, {}, "max '32768' of option 'n' is out of the range of short"},
      {ARG_SHORT, "0xFFFF", none, none, {}, "min '0xFFFF' of option 'n' is out of the range of short"},
      {ARG_LONGLONG, "-9223372036854775809", none, none, {},
       "min '-9223372036854775809' of option 'n' is out of the range of long long"},
      {ARG_FLOAT, none, "1e39", none, {}, "max '1e39' of option 'n' is out of the range of float"},
      {ARG_DOUBLE, none, "inf", none, {}, "max 'inf' of option 'n' is not a finite number"},
      {ARG_LONGDOUBLE, "nan", none, none, {}, "min 'nan' of option 'n' is not a finite number"},
      {ARG_DOUBLE, "1e-400", none, none, {}, "min '1e-400' of option 'n' is too close to zero for double"},
      // min not above max, compared as numbers
      {ARG_INT, "5", "4", none, {}, "min '5' of option 'n' is greater than its max '4'"},
      {ARG_INT, "0x10", "15", none, {}, "min '0x10' of option 'n' is greater than its max '15'"},
      {ARG_DOUBLE, "0.5", "1e-1", none, {}, "min '0.5' of option 'n' is greater than its max '1e-1'"},
      // the default and the accepted values within the range
      {ARG_INT, "1", "64", "0", {}, "default value '0' of option 'n' is below its min '1'"},
      {ARG_INT, "1", none, "", {}, "default value '' of option 'n' is below its min '1'"},
      {ARG_INT, none, "64", "0x41", {}, "default value '0x41' of option 'n' is above its max '64'"},
      {ARG_SHORT, "0", none, "0xFFFF", {}, "default value '0xFFFF' of option 'n' is below its min '0'"},
      {ARG_FLOAT, "0", none, "nan", {}, "default value 'nan' of option 'n' is not a number, which no range holds"},
      {ARG_FLOAT, none, "0.1", "0.1", {}, ""},
      {ARG_INT, none, "64", none, {"1", "64", "65"}, "accepted value '65' of option 'n' is above its max '64'"},
  };
  for (const range_case &c : cases)
    EXPECT_EQ(checked(c), c.expected.empty() ? "" : "x.qsp:7: " + c.expected + "\n")
        << arg_types_names[c.type] << " " << c.min.value_or("-") << " " << c.max.value_or("-");
}

TEST(ValueRange, ConvertedValuesAreThoseOfTheGeneratedConversion) {
  // The type decides which of whole and real a row compares. The prefix selects the base, so 0x1F
  // gives 31 and 010 gives 8. 0xFFFF wraps to -1 in a short, while 4294967295 is refused for an
  // int.
  struct {
    const char *text;
    arg_type_code type;
    bool converted;
    long long whole;
    long double real;
  } cases[] = {
      {"0x1F", ARG_INT, true, 31, 0},
      {"010", ARG_LONG, true, 8, 0},
      {"0xFFFF", ARG_SHORT, true, -1, 0},
      {"4294967295", ARG_INT, false, 0, 0},
      {"12abc", ARG_INT, false, 0, 0},
      {"", ARG_DOUBLE, false, 0, 0},
      {"0.1", ARG_FLOAT, true, 0, static_cast<float>(0.1)},
      {"0.1", ARG_DOUBLE, true, 0, 0.1},
      {"0.1", ARG_LONGDOUBLE, true, 0, 0.1L},
      {"5", ARG_STRING, false, 0, 0},
  };
  for (const auto &c : cases) {
    const auto value = converted_value(c.text, c.type);
    ASSERT_EQ(value.has_value(), c.converted) << c.text;
    // A refused text leaves the optional empty, and the lines below dereference it.
    if (!value) continue;
    EXPECT_EQ(value->integer, !is_floating_arg_type(c.type)) << c.text;
    if (value->integer) EXPECT_EQ(value->whole, c.whole) << c.text;
    else EXPECT_EQ(value->real, c.real) << c.text;
  }
  // NaN has no order, not even with itself, so the result is an empty optional rather than 0 for
  // equal.
  const numeric_value nan_value{false, 0, __builtin_nanl("")};
  EXPECT_FALSE(compare_values(nan_value, nan_value).has_value());
  EXPECT_EQ(compare_values(*converted_value("2", ARG_INT), *converted_value("1.5", ARG_DOUBLE)), 1);
}

TEST(ValueRange, OnlyARangeThatLeavesValuesOutIsTested) {
  // A bound at the very end of the type excludes nothing: -32768 to 32767 is all of short, and
  // -0x8000 is its lowest value in hex. One step inside, as with LLONG_MAX - 1, a value is left
  // out and the test is needed.
  struct {
    arg_type_code type;
    maybe_text min, max;
    bool tested;
  } cases[] = {
      {ARG_INT, none, none, false},
      {ARG_STRING, "1", none, false},
      {ARG_SHORT, "-32768", "32767", false},
      {ARG_SHORT, "-0x8000", none, false},
      {ARG_SHORT, "-32768", "100", true},
      {ARG_SHORT, "32767", none, true},  // a min at the top leaves all but one out
      {ARG_INT, std::to_string(INT_MIN), none, false},
      {ARG_LONGLONG, none, std::to_string(LLONG_MAX), false},
      {ARG_LONGLONG, none, std::to_string(LLONG_MAX - 1), true},
      {ARG_DOUBLE, "-1e308", "1e308", true},  // NaN lies outside every range
  };
  for (const auto &c : cases) {
    description desc = described_in("x.qsp");
    quillet_option &option = with_range(define(desc, "n", 'n', 7, c.type), c.min, c.max);
    EXPECT_EQ(range_needs_test(option), c.tested)
        << arg_types_names[c.type] << " " << c.min.value_or("-") << " " << c.max.value_or("-");
  }
}

TEST(ValueRange, TextShowsTheBoundsAsWritten) {
  description desc = described_in("x.qsp");
  quillet_option &option = define(desc, "n", 'n', 7, ARG_INT);
  EXPECT_EQ(value_range_text(option), "");
  // Each call sets both bounds of the same record, so passing none drops the bound set before. The
  // text is not converted: 0x1 stays 0x1.
  EXPECT_EQ(value_range_text(with_range(option, "0x1", "64")), "min=0x1 max=64");
  EXPECT_EQ(value_range_text(with_range(option, "-5", none)), "min=-5");
  EXPECT_EQ(value_range_text(with_range(option, none, "1e3")), "max=1e3");
}

}  // namespace
