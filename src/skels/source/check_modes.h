// One conflict check between two modes: when options of both were given,
// check_modes reports each pairing.
#ifndef QUILLET_SKELS_CHECK_MODES_H
#define QUILLET_SKELS_CHECK_MODES_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct check_modes_gen_class {
  std::string given_list1;  // one given test per option of the first mode, each followed by ", "
  std::string mode1;        // the first mode's counter name
  std::string desc_list1;   // one "\"--long\"" per option, each followed by ", "
  std::string given_list2;
  std::string mode2;
  std::string desc_list2;

  void generate_check_modes(std::ostream &stream, unsigned indent) const;
};

#endif
