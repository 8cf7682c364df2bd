// The fields of the argument structure that collect the arguments that are
// no options.
#ifndef QUILLET_SKELS_UNAMED_INPUTS_H
#define QUILLET_SKELS_UNAMED_INPUTS_H

#include <ostream>

#include "skels/skel.h"

class unamed_inputs_gen_class {
 public:
  void generate_unamed_inputs(std::ostream &stream, unsigned indent);
};

#endif
