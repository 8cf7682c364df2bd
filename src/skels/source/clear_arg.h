// Clearing one option's value fields: its value (the default, 0 or a
// null pointer) and its raw text.
#ifndef QUILLET_SKELS_CLEAR_ARG_H
#define QUILLET_SKELS_CLEAR_ARG_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct clear_arg_gen_class : skel::gen_base {
  bool write_value = false;
  bool write_orig = false;
  std::string var_name;
  std::string value_suffix;  // "arg" or "flag"
  std::string value;  // a C expression

  void generate_clear_arg(std::ostream &stream, unsigned indent) const;
};

#endif
