// The fillers of the source's help arrays: the longest view is written out
// line by line, a shorter one, when a longer exists, as pointers into it.
#ifndef QUILLET_GEN_HELP_ARRAYS_H
#define QUILLET_GEN_HELP_ARRAYS_H

#include <ostream>
#include <string>
#include <vector>

#include "gen/context.h"

// The help lines of the three views, computed once before rendering.
struct help_views {
  std::vector<std::string> plain;     // neither hidden options nor details
  std::vector<std::string> full;      // hidden options, no details
  std::vector<std::string> detailed;  // hidden options and details
};

help_views compute_help_views(const description &desc, const generator_options &options);
help_views compute_help_views(const gen_context &ctx);

// Entries (the terminator included) of the plain help array as decimal
// text, for the declaration that follows the filling function; empty when
// that array is written out line by line.
std::string help_array_size(const gen_context &ctx, const help_views &views);
// The same for the full help array, which is filled from the detailed one
// when both are generated; empty otherwise.
std::string full_help_array_size(const gen_context &ctx, const help_views &views);

void generate_detailed_help_option_print(std::ostream &stream, unsigned indent,
                                         const help_views &views);
void generate_full_help_option_print(std::ostream &stream, unsigned indent,
                                     const gen_context &ctx, const help_views &views);
void generate_help_option_print(std::ostream &stream, unsigned indent, const gen_context &ctx,
                                const help_views &views);

#endif
