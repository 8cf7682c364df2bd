// The enumeration type of one enumerated option.
#ifndef QUILLET_SKELS_ENUM_DECL_H
#define QUILLET_SKELS_ENUM_DECL_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class enum_decl_gen_class {
 public:
  std::string enumerators;  // each preceded by ", "
  std::string var_name;

  void generate_enum_decl(std::ostream &stream, unsigned indent);
};

#endif
