// The ranges in the generated source: each tested range's function and
// variable, and the range argument that a parser's calls of update_arg pass
// as the whole file's functions expect it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/context.h"
#include "gen/features.h"
#include "gen/ranges.h"
#include "option_records.h"

namespace {

std::string rendered(const description &desc, const std::string &parser) {
  generator_options options;
  const features feat = compute_features(desc, options);
  generated_names names;
  names.parser_name = parser;
  const gen_context ctx{desc, options, feat, names};
  std::ostringstream out;
  generate_value_ranges(out, 0, ctx);
  return out.str();
}

// The expected range of an option whose variable name is its long name.
std::string range_of(const std::string &var, const std::string &declaration,
                     const std::string &test, const std::string &bounds) {
  return "\n"
         "/* the range of --" + var + " */\n"
         "static int\n"
         "p_" + var + "_range_holds (const void *value)\n"
         "{\n" + declaration +
         "  return (" + test + ");\n"
         "}\n"
         "\n"
         "static const struct value_range p_" + var + "_range = { p_" + var + "_range_holds, \"" +
         bounds + "\" };\n";
}

const char *const longlong_declaration =
    "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
    "  const long long int number = *((const long long int *) value);\n"
    "#else\n"
    "  const long number = *((const long *) value);\n"
    "#endif\n";

// The bounds become constants of the type as the conversion reads the
// texts; an integer bound at the end of its type is left out, and a range
// of such bounds alone is not tested at all.
TEST(ValueRanges, EachTestedRangeGetsItsTestAndItsVariable) {
  description desc = described_in("x.qsp");
  with_range(define(desc, "jobs", 'j', 3, ARG_INT), "0x1", "64");
  with_range(define(desc, "depth", 'd', 4, ARG_SHORT), "-32768", "100");
  with_range(define(desc, "whole", 'w', 5, ARG_SHORT), "-32768", "32767");
  with_range(define(desc, "ratio", 'r', 6, ARG_FLOAT), "0.5", {});
  with_range(define(desc, "exact", 'e', 7, ARG_LONGDOUBLE), {}, "1e3");
  with_range(define(desc, "huge", 'H', 8, ARG_LONGLONG), {}, "-9223372036854775808");
  with_range(define(desc, "name", 'n', 9, ARG_STRING), {}, {});
  EXPECT_EQ(rendered(desc, "p"),
            range_of("jobs", "  const int number = *((const int *) value);\n",
                     "number >= 1 && number <= 64", "min=0x1 max=64") +
                range_of("depth", "  const short number = *((const short *) value);\n",
                         "number <= 100", "min=-32768 max=100") +
                range_of("ratio", "  const float number = *((const float *) value);\n",
                         "number >= (float) 0.5", "min=0.5") +
                range_of("exact", "  const long double number = *((const long double *) value);\n",
                         "number <= 1e3L", "max=1e3") +
                range_of("huge", longlong_declaration, "number <= (-9223372036854775807 - 1)",
                         "max=-9223372036854775808"));
}

// The functions that every parser of the file shares take a range when some
// parser tests one: the others' calls pass none, and a file without tested
// ranges passes nothing.
TEST(ValueRanges, TheRangeArgumentFollowsTheWholeFile) {
  description desc = described_in("x.qsp");
  quillet_option &jobs = with_range(define(desc, "jobs", 'j', 3, ARG_INT), "1", {});
  quillet_option &plain = define(desc, "plain", 'p', 4, ARG_INT);
  generator_options options;
  generated_names names;
  names.parser_name = "p";
  const features own = compute_features(desc, options);
  const features none;
  const gen_context file_ranged{desc, options, none, names, &own};
  EXPECT_EQ(range_argument(jobs, gen_context{desc, options, own, names}), "&p_jobs_range");
  EXPECT_EQ(range_argument(plain, gen_context{desc, options, own, names}), "0");
  EXPECT_EQ(range_argument(plain, file_ranged), "0");
  EXPECT_EQ(range_argument(plain, gen_context{desc, options, none, names, &none}), "");
}

}  // namespace
