#include "gen/custom_getopt.h"

#include "skels/source/custom_getopt.h"

void generate_custom_getopt(std::ostream &stream, unsigned indent, const gen_context &) {
  skel::fragments().add(custom_getopt_gen_gen_class()).write_lines(stream, indent);
}
