// What every filler of a generated piece reads: the finished description,
// the generator's options, the features computed from both, and the names
// derived from the options.  Built once by the generator before rendering.
#ifndef QUILLET_GEN_CONTEXT_H
#define QUILLET_GEN_CONTEXT_H

#include <string>

#include "gen/features.h"
#include "gen/options.h"
#include "model/description.h"
#include "skels/bound_values.h"

struct gen_context {
  const description &desc;
  const generator_options &options;
  const features &feat;
  const generated_names &names;
  // What the whole file uses (the program's parser and every command's),
  // where a parser's code must agree with the functions the file shares;
  // null where the parser's own features are the file's.
  const features *file_feat = nullptr;
};

// The features of the whole file the parser of `ctx` belongs to.
inline const features &file_features_of(const gen_context &ctx) {
  return ctx.file_feat ? *ctx.file_feat : ctx.feat;
}

#endif
