// The function that empties one group of the structure before another
// member replaces the one stored earlier: every member is freed, then
// cleared to the state of a member never given.
#ifndef QUILLET_SKELS_RESET_GROUP_H
#define QUILLET_SKELS_RESET_GROUP_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct reset_group_gen_class {
  std::string struct_name;
  // Whole lines each: the freeing of every member (which reads the members'
  // given counts), then the clearing of every member (given counts, group
  // flags and values back to their defaults).
  skel::callback free_members;
  skel::callback clear_members;
  std::string group_var;  // the group's counter name

  void generate_reset_group(std::ostream &stream, unsigned indent) const;
};

#endif
