// A help line laid out from its parts: the lead as it stands, the body
// wrapped from its column, the tail after it; a format filled.
#include <gtest/gtest.h>

#include <string>

#include "text/help_line.h"

namespace {

help_piece format(const char *text, std::vector<std::string> args) {
  help_piece piece;
  piece.kind = help_piece::role::format;
  piece.text = text;
  piece.args = std::move(args);
  return piece;
}

TEST(HelpLine, LeadBodyFromItsColumnAndTail) {
  help_line line;
  line.lead = {plain_piece("  -x  "), translatable_piece("Word")};
  line.column = 60;
  line.indent = 2;
  line.body = {translatable_piece("one two"), plain_piece(" three"),
               format(" (at least %s)", {"2"})};
  line.tail = {plain_piece("\\n  or : x")};
  // " least" would end at column 83: it goes to the next line, at 62.
  EXPECT_EQ(laid_out(line), "  -x  Wordone two three (at\\n" + std::string(62, ' ') +
                                "least 2)\\n  or : x");
}

TEST(HelpLine, AFormatTakesItsArgumentsInOrderAndAnEmptyTextStaysPlain) {
  EXPECT_EQ(piece_text(format("between %s and %s", {"1", "3"})), "between 1 and 3");
  EXPECT_EQ(piece_text(format("100%s", {})), "100%s");
  EXPECT_EQ(translatable_piece("").kind, help_piece::role::plain);
  EXPECT_EQ(translatable_piece("a").kind, help_piece::role::translated);
}

}  // namespace
