// The command-line scanner that a generated source carries itself when it is
// generated with --include-getopt: a fixed C text without fields, in which
// every function and variable is static, so several generated sources can be
// linked into one program next to the C library.
#ifndef QUILLET_SKELS_CUSTOM_GETOPT_GEN_H
#define QUILLET_SKELS_CUSTOM_GETOPT_GEN_H

#include <ostream>

#include "skels/skel.h"

struct custom_getopt_gen_gen_class {
  void generate_custom_getopt_gen(std::ostream &stream, unsigned indent);
};

#endif
