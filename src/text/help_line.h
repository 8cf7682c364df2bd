// A help line in its parts, as a translated parser lays it out again at run
// time when one of its texts is translated: the pieces of its lead, which
// stand before the wrapped part and are never wrapped (an option's part
// padded to the description column, a heading), those of its body, wrapped
// from `column` with continuation lines `indent` further right, and those
// of its tail, written after the body as they stand.  A piece is written as
// it stands (option names, values, the layout's blanks), or is a text that
// a translation may replace (the description's texts and the words the help
// adds), or such a text that is a format, its %s conversions filled with
// `args`.  Texts are C string contents, as the laid-out lines are.
#ifndef QUILLET_TEXT_HELP_LINE_H
#define QUILLET_TEXT_HELP_LINE_H

#include <string>
#include <vector>

struct help_piece {
  enum class role { plain, translated, format };
  role kind = role::plain;
  std::string text;
  std::vector<std::string> args;  // a format's arguments, in their order
};

struct help_line {
  std::vector<help_piece> lead;
  unsigned column = 0;
  unsigned indent = 0;
  std::vector<help_piece> body;
  std::vector<help_piece> tail;
  // The body follows the lead on its line (the usage line after "Usage:"):
  // at run time its column moves by the columns that the translations of
  // the lead's words add or take.
  bool column_follows_lead = false;
};

help_piece plain_piece(std::string text);

// A text a translation may replace; an empty one stays plain (the
// catalogue would give its header for it).
help_piece translatable_piece(std::string text);

// The text of a piece as the tool writes it: a format with its arguments in
// place of its conversions.
std::string piece_text(const help_piece &piece);

// The line as the tool lays it out: the lead, the body wrapped
// (wrap_cstr), the tail.
std::string laid_out(const help_line &line);

#endif
