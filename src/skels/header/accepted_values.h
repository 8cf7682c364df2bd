// One option's array of accepted values: its declaration in the header or
// its definition in the source.
#ifndef QUILLET_SKELS_ACCEPTED_VALUES_H
#define QUILLET_SKELS_ACCEPTED_VALUES_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class accepted_values_gen_class {
 public:
  bool definition = false;  // the source's definition, else the declaration
  std::string parser_name;
  std::string var_name;
  std::string values;  // each value in double quotes, separated by ", "
  std::string long_name;

  void generate_accepted_values(std::ostream &stream, unsigned indent);
};

#endif
