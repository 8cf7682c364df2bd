// Freeing the arrays of one multiple option: its values (each string of a
// string option) and its raw texts, as many as its given count says.
#ifndef QUILLET_SKELS_FREE_MULTIPLE_H
#define QUILLET_SKELS_FREE_MULTIPLE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct free_multiple_gen_class {
  bool is_string = false;
  std::string var_name;
  std::string struct_var;  // the structure pointer, "args_info"

  void generate_free_multiple(std::ostream &stream, unsigned indent) const;
};

#endif
