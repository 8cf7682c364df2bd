// The fragment of the count of operands: the check in _required2 that a
// command line gave as many operands as the description allows.
//
// The template class writes itself through `write`; its layout (text and
// fields) is in the unit.
#ifndef QUILLET_SKELS_OPERANDS_H
#define QUILLET_SKELS_OPERANDS_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The operands collected must be at least `min` and at most `max` (either
// empty when that bound is not set); the message names the operands' word
// and the count allowed.
struct operands_check_gen_class : skel::fragment<operands_check_gen_class> {
  std::string min;         // decimal digits, or empty
  std::string max;         // decimal digits, or empty
  std::string count_text;  // "at least 1", ready for a format
  std::string word;        // the operands' word, ready for a literal
  // translated: the message is one format for each kind of count, the
  // bounds and the word its arguments; exactly: min and max are one count.
  features feat;
  bool exactly = false;

  static const skel::layout<operands_check_gen_class> &layout();
};

#endif
