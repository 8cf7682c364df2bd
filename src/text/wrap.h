// Word wrapping of description texts into the contents of a C string literal.
#ifndef QUILLET_WRAP_H
#define QUILLET_WRAP_H

#include <cstddef>
#include <string>
#include <string_view>

// The last column a wrapped line reaches: lines end before column 80.
constexpr unsigned wrap_last_column = 79;

// Appends `text` to `wrapped`, wrapped for a line width of 79 columns: the
// text starts at column `from_column` on its first line, continuation lines
// start `second_indent` columns further right.  Every carriage return or
// line feed of the text becomes the two characters backslash and "n"; all
// else stays as written (the description holds C escapes as written, and
// literal_text escapes the rest where the text becomes a literal).
// Columns are display columns (text/display_width.h).  Words are never
// split; a word that does not fit moves to the next line.
void wrap_cstr(std::string &wrapped, unsigned from_column,
               unsigned second_indent, const std::string &text);

// The number of line-break characters (carriage return or line feed) at the
// start of `text`, also stored in `count`; 0 when it starts with none.
std::size_t not_newlines(std::string_view text, std::size_t &count);

#endif
