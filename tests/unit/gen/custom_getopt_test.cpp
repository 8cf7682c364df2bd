// The filler of the embedded scanner writes the fixed text as a block: whole
// lines, each behind the indent it is given, nothing after the last newline.
// (What the text does is tested against the C library by tests/getopt.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/context.h"
#include "gen/custom_getopt.h"
#include "skels/source/custom_getopt.h"

namespace {

std::string fill(unsigned indent) {
  const description desc;
  const generator_options options;
  const features feat;
  const generated_names names;
  std::ostringstream out;
  generate_custom_getopt(out, indent, gen_context{desc, options, feat, names});
  return out.str();
}

TEST(CustomGetoptTest, FillerWritesTheTemplateAsWholeIndentedLines) {
  std::ostringstream direct;
  custom_getopt_gen_gen_class().write(direct, 0);
  const std::string text = direct.str();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '/');
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(fill(0), text);

  std::string indented;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) indented += "    " + line + "\n";
  EXPECT_EQ(fill(4), indented);
}

// The generated source drops <getopt.h> in this mode and the text includes
// nothing itself; the four variables the parse function copies are static.
// (Two copies linked into one program: tests/getopt.)
TEST(CustomGetoptTest, TextIncludesNothingAndDefinesTheStaticVariables) {
  const std::string text = fill(0);
  EXPECT_EQ(text.find("#include"), std::string::npos);
  for (const char *definition :
       {"\nstatic char *custom_optarg;\n", "\nstatic int custom_optind = 1;\n",
        "\nstatic int custom_opterr = 1;\n", "\nstatic int custom_optopt = '?';\n"})
    EXPECT_NE(text.find(definition), std::string::npos) << definition;
}

}  // namespace
