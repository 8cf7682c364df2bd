// Zeroing one group or mode counter: one line, without line feed.
#ifndef QUILLET_SKELS_COUNTER_INIT_H
#define QUILLET_SKELS_COUNTER_INIT_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct counter_init_gen_class {
  std::string struct_var;
  std::string name;  // canonized group or mode name
  std::string kind;  // "group" or "mode"

  void generate_counter_init(std::ostream &stream, unsigned indent) const;
};

#endif
