// The generated update_arg: stores one occurrence of an option (repetition
// check, accepted values, conversion to the option's type with its range,
// the raw argument text).  The type flags tell which argument types some
// option has, so that only their cases are written.
#ifndef QUILLET_SKELS_UPDATE_ARG_H
#define QUILLET_SKELS_UPDATE_ARG_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct update_arg_gen_class : skel::gen_base {
  std::string parser_name;
  bool has_values = false;      // some option has accepted values
  bool stores_values = false;   // some option has a type other than none
  bool has_typed = false;       // some option takes an argument
  bool has_numeric = false;     // some option has an integer or floating type
  bool has_int_or_short = false;  // some option is an int or a short: their reader
  bool has_flag = false;
  bool has_string = false;
  bool has_int = false;
  bool has_short = false;
  bool has_long = false;
  bool has_float = false;
  bool has_double = false;
  bool has_longdouble = false;
  bool has_longlong = false;
  bool has_enum = false;

  void generate_update_arg(std::ostream &stream, unsigned indent) const;
};

#endif
