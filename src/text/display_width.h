// The columns that a text takes on a terminal, as the help layout and the
// companion's width rules count them.  Measured on the text as written: a
// C escape counts its characters as written, as every ASCII byte counts one
// column; a UTF-8 character counts one column, two when it is East Asian
// Wide or Fullwidth, none when it is a nonspacing or enclosing mark; a byte
// that is no part of a valid UTF-8 character counts one column.  The widths
// come from a table built into the tool (Unicode 14.0.0, written by
// make_display_width_table.py beside this unit), never from the locale, so
// a description lays out alike everywhere.
#ifndef QUILLET_TEXT_DISPLAY_WIDTH_H
#define QUILLET_TEXT_DISPLAY_WIDTH_H

#include <cstddef>
#include <string_view>

// Code points `first` to `last` take `width` columns.
struct display_width_range {
  char32_t first;
  char32_t last;
  unsigned width;
};

// The code points from U+0080 up that do not take one column, in ascending
// ranges (every other one takes one); `count` receives their number.  A
// translated parser measures its texts with a copy of them.
const display_width_range *display_width_ranges(std::size_t &count);

// Columns of one code point of U+0080 or above: 0, 1 or 2.
unsigned code_point_width(char32_t code_point);

// Columns of a whole text (no line breaks or tabs are interpreted: each is
// one byte of ASCII).
unsigned display_width(std::string_view text);

#endif
