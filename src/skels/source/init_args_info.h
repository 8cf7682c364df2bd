// One option's help pointer and, for a multiple option, its occurrence
// bounds.
#ifndef QUILLET_SKELS_INIT_ARGS_INFO_H
#define QUILLET_SKELS_INIT_ARGS_INFO_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct init_args_info_gen_class {
  std::string help_array;  // empty: the option has no help line
  std::string multiple_max;
  std::string multiple_min;
  bool multiple = false;
  std::string help_index;
  std::string var_name;

  void generate_init_args_info(std::ostream &stream, unsigned indent) const;
};

#endif
