// The embedded getopt_long, written into the source in place of the C
// library's.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_CUSTOM_GETOPT_H
#define QUILLET_SKELS_CUSTOM_GETOPT_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The command-line scanner that a generated source carries itself when it is
// generated with --include-getopt: a fixed C text, in which every function
// and variable is static, so several generated sources can be linked into
// one program next to the C library.
struct custom_getopt_gen_gen_class : skel::fragment<custom_getopt_gen_gen_class> {
  // The scan in order that a short-option string beginning with "+" asks
  // for; without it "+" is an option character and the scan always permutes.
  bool in_order = false;
  // translated: its messages pass through the program's catalogue.
  features feat;

  static const skel::layout<custom_getopt_gen_gen_class> &layout();
};

#endif
