// The fragments of the ranges of numeric options: each option's test of a
// converted value and the range that update_arg is handed.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_RANGES_H
#define QUILLET_SKELS_RANGES_H

#include <string>

#include "skels/skel.h"

// The range of one option, after an empty line: the static test of a value
// that update_arg has converted (its comparisons with the bounds, which a
// NaN fails), and the static value_range that names the test and the
// bounds as the messages show them.
struct option_range_gen_class : skel::fragment<option_range_gen_class> {
  std::string long_name;   // comment text
  std::string test_name;   // the test function
  std::string range_name;  // the value_range variable
  std::string c_type;      // the stored type ("int", "float"); unused for a long long
  bool longlong = false;   // a long long option: long where the build has no long long
  std::string min;         // the bound as a C expression of the type; empty: none tested
  std::string max;
  std::string bounds;      // the range as shown, ready for a string literal
  // A translated parser's messages place each bound themselves: the bounds
  // as written, ready for a string literal; empty for none.
  bool translated = false;
  std::string min_text;
  std::string max_text;

  static const skel::layout<option_range_gen_class> &layout();
};

#endif
