// The end of the branch of a help or version option that the program
// handles itself: the parse function frees the temporary lists of multiple
// options (one line each) and its local structure, and returns at once.
#ifndef QUILLET_SKELS_EARLY_RETURN_H
#define QUILLET_SKELS_EARLY_RETURN_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct early_return_gen_class {
  bool free_list = false;    // one list's freeing line instead of the return
  std::string list_name;     // the list variable
  bool string_list = false;  // the list's values are strings it owns
  std::string parser_name;

  void generate_early_return(std::ostream &stream, unsigned indent) const;
};

#endif
