// The features of a finished description (skels/bound_values.h), computed
// once before anything is rendered.
#ifndef QUILLET_GEN_FEATURES_H
#define QUILLET_GEN_FEATURES_H

#include "gen/options.h"
#include "model/description.h"
#include "skels/bound_values.h"

// One pass over the options (and the groups for has_required).
features compute_features(const description &desc, const generator_options &options);

// A command's parser: its own options, and the program's statements that
// hold for every parser of the file (errors).
features compute_command_features(const description &program, const description &command,
                                  const generator_options &options);

// What the whole generated file uses: the program's description and every
// command's.  The functions that every parser of the file shares are
// written under these; without commands they are compute_features'.
features compute_file_features(const description &desc, const generator_options &options);

#endif
