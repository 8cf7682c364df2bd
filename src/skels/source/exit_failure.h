// The end of every public parse wrapper of the generated source: free the
// structure and exit on failure, or hand the result back.
#ifndef QUILLET_SKELS_EXIT_FAILURE_H
#define QUILLET_SKELS_EXIT_FAILURE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class exit_failure_gen_class {
 public:
  bool handle_error = false;  // free and exit on failure
  std::string parser_name;

  void generate_exit_failure(std::ostream &stream, unsigned indent);
};

#endif
