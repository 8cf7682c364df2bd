// The branch of the automatically handled --version: print the version and
// end the program.
#ifndef QUILLET_SKELS_HANDLE_VERSION_H
#define QUILLET_SKELS_HANDLE_VERSION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct handle_version_gen_class {
  std::string parser_name;
  bool short_v = false;  // a `case 'V'`, else an `if` on the long name

  void generate_handle_version(std::ostream &stream, unsigned indent) const;
};

#endif
