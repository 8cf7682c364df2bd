// Name utilities: identifiers, macro names, enumerators and file names.
#include <gtest/gtest.h>

#include <functional>

#include "text/names.h"

namespace {

// canonize_names leaves blanks alone, while canonize_name replaces them too.
TEST(NamesTest, TurnsNamesIntoIdentifiers) {
  using fn = std::function<std::string(const std::string &)>;
  // Wrapping the functions in one std::function type lets a single table hold them, each row
  // naming the conversion it uses.
  const fn names = canonize_names, name = canonize_name, enum_of = canonize_enum,
           upper = to_upper, strip = strip_path;
  const struct {
    const char *what;
    fn convert;
    const char *input;
    const char *expected;
  } cases[] = {
      {"names: - . / become _", names, "my-prog.v2/x", "my_prog_v2_x"},
      {"names: blanks stay", names, "a b", "a b"},
      {"names: empty", names, "", ""},
      {"name: blanks too", name, "input files", "input_files"},
      {"name: - . / and blank", name, "a-b.c/d e", "a_b_c_d_e"},
      {"enum: leading minus", enum_of, "-1", "MINUS_1"},
      {"enum: plus inside", enum_of, "a+b", "aPLUS_b"},
      {"enum: plus and minus", enum_of, "+-", "PLUS_MINUS_"},
      {"enum: other characters unchanged", enum_of, "a.b c", "a.b c"},
      {"upper", upper, "my_parser-v2", "MY_PARSER-V2"},
      {"strip: after the last slash", strip, "dir/sub/name", "name"},
      {"strip: backslashes without slash", strip, "dir\\sub\\name", "name"},
      {"strip: slash wins over backslash", strip, "a\\b/c\\d", "c\\d"},
      {"strip: trailing slash", strip, "dir/", ""},
      {"strip: no directory", strip, "cmdline", "cmdline"},
  };
  // Backslashes separate directories only in a path without a slash, so "a\b/c\d" is cut after the
  // slash and keeps "c\d".
  for (const auto &c : cases) EXPECT_EQ(c.convert(c.input), c.expected) << c.what;
}

// The option name, "_arg_" and the converted value are joined. In "dark-blue" the minus becomes
// "MINUS_", which yields "color_arg_darkMINUS_blue".
TEST(NamesTest, BuildsEnumeratorsFromValues) {
  EXPECT_EQ(from_value_to_enum("color", "dark-blue"), "color_arg_darkMINUS_blue");
  EXPECT_EQ(from_value_to_enum("level", "+1"), "level_arg_PLUS_1");
}

}  // namespace
