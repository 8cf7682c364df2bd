// The generated functions that collect a multiple option's values during a
// parse call and move them into the structure at its end:
// update_multiple_arg_temp, free_list and update_multiple_arg.  The type
// flags tell which argument types some multiple option has.
#ifndef QUILLET_SKELS_MULTIPLE_LIST_FUNCTIONS_H
#define QUILLET_SKELS_MULTIPLE_LIST_FUNCTIONS_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct multiple_list_functions_gen_class {
  std::string parser_name;
  bool has_int = false;
  bool has_enum = false;
  bool has_int_array = false;  // int or enum: both are stored as int arrays
  bool has_short = false;
  bool has_long = false;
  bool has_float = false;
  bool has_double = false;
  bool has_longdouble = false;
  bool has_longlong = false;
  bool has_string = false;

  void generate_multiple_list_functions(std::ostream &stream, unsigned indent) const;
};

#endif
