// Description strings decoded to the characters they stand for.
#include <gtest/gtest.h>

#include "text/decode.h"

namespace {

// An octal escape takes at most three digits, so \0602 yields the character 0 and a plain 2.
// Incomplete or unknown escapes keep their backslash.
TEST(DecodeTest, TurnsEscapesIntoCharacters) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"plain", "plain"},
      {"say \\\"hi\\\"", "say \"hi\""},
      {"tab\\there", "tab\there"},
      {"a\\\\nb", "a\\nb"},
      {"\\101\\0602", "A02"},
      {"\\x41\\x4a!", "AJ!"},
      {"\\x", "\\x"},
      {"\\d stays", "\\d stays"},
      {"ends in \\", "ends in \\"},
  };
  for (const auto &c : cases) EXPECT_EQ(decode_c_escapes(c.in), c.out) << c.in;
}

}  // namespace
