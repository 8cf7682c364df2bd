// Freeing one multiple option's temporary list.
#ifndef QUILLET_SKELS_FREE_LIST_H
#define QUILLET_SKELS_FREE_LIST_H

#include <ostream>
#include <string>

#include "skels/skel.h"

// Carries a list's variable name and string flag, to be set before the const generate_free_list
// writes.
struct free_list_gen_class {
  std::string var_name;
  bool is_string = false;

  void generate_free_list(std::ostream &stream, unsigned indent) const;
};

#endif
