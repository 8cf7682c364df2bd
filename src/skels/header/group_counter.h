// The counter of one group or mode in the argument structure.
#ifndef QUILLET_SKELS_GROUP_COUNTER_H
#define QUILLET_SKELS_GROUP_COUNTER_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class group_counter_gen_class {
 public:
  std::string name;  // the canonized group or mode name
  std::string kind;  // "group" or "mode"

  void generate_group_counter(std::ostream &stream, unsigned indent);
};

#endif
