// The fragment of the source's help arrays.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_HELP_ARRAYS_H
#define QUILLET_SKELS_HELP_ARRAYS_H

#include <string>

#include "skels/skel.h"

// One entry of a generated help array: either a literal help line, or an
// assignment that points an entry of a shorter help array at a line of a
// longer one (or stores a literal line there, or ends it with a null
// pointer).
struct print_help_string_gen_class : skel::fragment<print_help_string_gen_class> {
  std::string source_array;
  std::string source_index;
  std::string line;  // C string contents, already escaped
  std::string target_index;
  bool terminator = false;   // the assignment stores the null pointer
  bool assign_form = false;  // an assignment instead of a literal line
  bool assign_line = false;  // the assignment stores `line` itself
  std::string target_array;

  static const skel::layout<print_help_string_gen_class> &layout();
};

#endif
