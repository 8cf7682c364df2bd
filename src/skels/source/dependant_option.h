// One dependency check: an option given without the option it needs.
#ifndef QUILLET_SKELS_DEPENDANT_OPTION_H
#define QUILLET_SKELS_DEPENDANT_OPTION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct dependant_option_gen_class {
  std::string dep_var;     // variable name of the option depended upon
  std::string dep_name;    // its long name as written, ready for a format
  std::string descriptor;  // "'--long' ('-s')" of the dependent option, ready for a format
  std::string var_name;
  std::string prog_name_expr;

  void generate_dependant_option(std::ostream &stream, unsigned indent) const;
};

#endif
