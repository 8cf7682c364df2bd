// Freeing the strings of one single-valued option: its value when it is a
// string, and its raw text.
#ifndef QUILLET_SKELS_FREE_STRING_H
#define QUILLET_SKELS_FREE_STRING_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct free_string_gen_class {
  bool is_string = false;
  std::string var_name;
  std::string struct_var;  // the structure pointer, "args_info"

  void generate_free_string(std::ostream &stream, unsigned indent) const;
};

#endif
