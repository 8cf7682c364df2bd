// Freeing one multiple option's arrays of values and raw texts.
#ifndef QUILLET_SKELS_FREE_MULTIPLE_H
#define QUILLET_SKELS_FREE_MULTIPLE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct free_multiple_gen_class : skel::gen_base {
  bool is_string = false;
  std::string var_name;
  std::string struct_var;

  void generate_free_multiple(std::ostream &stream, unsigned indent) const;
};

#endif
