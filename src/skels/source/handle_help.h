// The branch of an automatically handled help option (--help, --full-help
// or --detailed-help): print the help and end the program.
#ifndef QUILLET_SKELS_HANDLE_HELP_H
#define QUILLET_SKELS_HANDLE_HELP_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct handle_help_gen_class {
  bool detailed = false;  // the option is --detailed-help
  bool full = false;      // the option is --full-help
  std::string parser_name;
  std::string short_opt;    // the short name; empty for an `if` on the long name
  std::string description;  // comment text of the `case` form

  void generate_handle_help(std::ostream &stream, unsigned indent) const;
};

#endif
