// The declaration of one multiple option's temporary list: one line,
// without line feed.
#ifndef QUILLET_SKELS_MULTIPLE_OPT_LIST_H
#define QUILLET_SKELS_MULTIPLE_OPT_LIST_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct multiple_opt_list_gen_class {
  std::string var_name;

  void generate_multiple_opt_list(std::ostream &stream, unsigned indent) const;
};

#endif
