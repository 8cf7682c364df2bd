// One option's value fields in the argument structure.
#ifndef QUILLET_SKELS_OPTION_ARG_H
#define QUILLET_SKELS_OPTION_ARG_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class option_arg_gen_class {
 public:
  // Read only for a flag that is not is_longlong; picks "on" or "off" in the comment.
  bool flag_on = false;
  // Shown only if has_default is set, and not for flags.
  std::string default_value;
  std::string description;
  bool is_flag = false;
  bool has_type = false;
  bool has_default = false;
  bool is_enum = false;
  bool is_longlong = false;
  // Replaces c_type where the generated header finds neither long long macro defined.
  std::string long_type;
  bool multiple = false;
  std::string var_name;
  std::string orig_type;
  std::string c_type;

  void generate_option_arg(std::ostream &stream, unsigned indent);
};

#endif
