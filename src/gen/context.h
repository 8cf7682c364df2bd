// What every filler of a generated piece reads: the finished description,
// the generator's options, the features computed from both, and the names
// derived from the options.  Built once by the generator before rendering.
#ifndef QUILLET_GEN_CONTEXT_H
#define QUILLET_GEN_CONTEXT_H

#include <string>

#include "gen/features.h"
#include "gen/options.h"
#include "model/description.h"

struct generated_names {
  std::string parser_name;         // the function name made an identifier
  std::string struct_name;         // the argument structure
  std::string package_macro_name;  // <PARSER>_PACKAGE
  std::string version_macro_name;  // <PARSER>_VERSION
};

struct gen_context {
  const description &desc;
  const generator_options &options;
  const features &feat;
  const generated_names &names;
};

#endif
