/*
 * Fills the scanner's template from the context and writes it, with scanning in order only for
 * descriptions with commands.
 */
#include "gen/custom_getopt.h"

#include "skels/source/custom_getopt.h"

void generate_custom_getopt(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  custom_getopt_gen_gen_class text;
  text.in_order = !ctx.desc.commands.empty();
  text.feat = ctx.feat;
  skel::fragments().add(text).write_lines(stream, indent);
}
