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

std::string fill(unsigned indent, bool with_command = false) {
  description desc;
  if (with_command) desc.commands.emplace_back();
  const generator_options options;
  const features feat;
  const generated_names names;
  std::ostringstream out;
  generate_custom_getopt(out, indent, gen_context{desc, options, feat, names});
  return out.str();
}

std::string template_text(bool in_order) {
  custom_getopt_gen_gen_class text;
  text.in_order = in_order;
  std::ostringstream out;
  text.write(out, 0);
  return out.str();
}

TEST(CustomGetoptTest, FillerWritesTheTemplateAsWholeIndentedLines) {
  const std::string text = template_text(false);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '/');
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(fill(0), text);

  std::string indented;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) indented += "    " + line + "\n";
  EXPECT_EQ(fill(4), indented);
}

// Only the parser of a description with commands scans in order (its
// program's options end at the command word); every other parser keeps the
// text without it, so its output does not change.
TEST(CustomGetoptTest, OnlyADescriptionWithCommandsGetsTheScanInOrder) {
  EXPECT_EQ(fill(0, true), template_text(true));
  EXPECT_EQ(fill(0, false).find("in_order"), std::string::npos);
  EXPECT_NE(fill(0, true).find("d->in_order"), std::string::npos);
}

// The generated source drops <getopt.h> in this mode and the text includes
// nothing itself; the four variables the parse function copies are static.
// (Two copies linked into one program: tests/getopt.)
TEST(CustomGetoptTest, TextIncludesNothingAndDefinesTheStaticVariables) {
  for (const bool with_command : {false, true}) {
    const std::string text = fill(0, with_command);
    EXPECT_EQ(text.find("#include"), std::string::npos) << with_command;
    for (const char *definition :
         {"\nstatic char *custom_optarg;\n", "\nstatic int custom_optind = 1;\n",
          "\nstatic int custom_opterr = 1;\n", "\nstatic int custom_optopt = '?';\n"})
      EXPECT_NE(text.find(definition), std::string::npos) << definition << with_command;
  }
}

}  // namespace
