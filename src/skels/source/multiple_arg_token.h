// The generated get_multiple_arg_token and get_multiple_arg_token_next:
// splitting a multiple option's argument at the commas that no backslash
// escapes.
#ifndef QUILLET_SKELS_MULTIPLE_ARG_TOKEN_H
#define QUILLET_SKELS_MULTIPLE_ARG_TOKEN_H

#include <ostream>

#include "skels/skel.h"

struct multiple_arg_token_gen_class {
  void generate_multiple_arg_token(std::ostream &stream, unsigned indent) const;
};

#endif
