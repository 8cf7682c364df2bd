// Setting one option's value fields to the state of an option never given:
// its value to the default (or a null value) and its raw text to NULL.
#ifndef QUILLET_SKELS_CLEAR_ARG_H
#define QUILLET_SKELS_CLEAR_ARG_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct clear_arg_gen_class : skel::gen_base {
  bool write_orig = false;
  std::string var_name;
  std::string value_suffix;  // "arg" or "flag"
  std::string value;         // the C expression stored as the value

  void generate_clear_arg(std::ostream &stream, unsigned indent) const;
};

#endif
