// The fragments of a translated parser's help layout at run time: the
// functions that print a help line laid out again around its translated
// texts (the program's, shared by its commands' parsers), with the table of
// character widths they measure by, and each parser's table of its help
// lines in their parts.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_HELP_LAYOUT_H
#define QUILLET_SKELS_HELP_LAYOUT_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The shared functions and the width table.
struct help_layout_gen_class : skel::fragment<help_layout_gen_class> {
  skel::fragments width_ranges;  // width_range_gen_class, ascending
  std::string last_column;       // the last column a wrapped line reaches

  static const skel::layout<help_layout_gen_class> &layout();
};

// One range of the width table: code points `first` to `last` take `width`
// columns.
struct width_range_gen_class : skel::fragment<width_range_gen_class> {
  std::string first;  // hexadecimal constants
  std::string last;
  std::string width;

  static const skel::layout<width_range_gen_class> &layout();
};

// One parser's help lines in their parts: its pieces, its rows (the usage
// line, the purpose, the description and the version text, then one per
// distinct line of the arrays), and the row of each entry of each help
// array, the terminator's included.
struct help_rows_gen_class : skel::fragment<help_rows_gen_class> {
  features feat;
  generated_names names;
  skel::fragments pieces;  // help_piece_gen_class
  skel::fragments rows;    // help_row_gen_class
  std::string help_line_rows;           // row numbers, separated by ", "
  std::string full_help_line_rows;
  std::string detailed_help_line_rows;

  static const skel::layout<help_rows_gen_class> &layout();
};

// One piece: its role letter and its text, a literal's contents or (with
// `named`) the name of a macro that stands for a literal.
struct help_piece_gen_class : skel::fragment<help_piece_gen_class> {
  std::string role;
  std::string text;
  bool named = false;
  bool last = false;  // the piece that ends a line: no text

  static const skel::layout<help_piece_gen_class> &layout();
};

// One row: its first piece, its column and its continuation indent, and
// whether the column follows the lead.
struct help_row_gen_class : skel::fragment<help_row_gen_class> {
  std::string first;
  std::string column;
  std::string indent;
  std::string moves;  // "1" or "0"

  static const skel::layout<help_row_gen_class> &layout();
};

#endif
