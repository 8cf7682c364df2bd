// Adding one multiple option's count of this parse call to the
// structure's count.
#ifndef QUILLET_SKELS_UPDATE_GIVEN_H
#define QUILLET_SKELS_UPDATE_GIVEN_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct update_given_gen_class {
  std::string var_name;

  void generate_update_given(std::ostream &stream, unsigned indent) const;
};

#endif
