// What the finished description uses, computed once before anything is
// rendered: the templates' conditions and the fillers read these instead of
// walking the options again.
#ifndef QUILLET_GEN_FEATURES_H
#define QUILLET_GEN_FEATURES_H

#include "gen/options.h"
#include "model/argtypes.h"
#include "model/description.h"

struct features {
  bool has_values = false;                      // some option has accepted values
  bool has_multiple_options = false;
  bool has_multiple_options_with_type = false;  // a multiple option takes an argument
  bool has_multiple_options_with_default = false;
  bool has_multiple_options_string = false;
  bool has_multiple_options_all_string = false;  // every typed multiple option is a string
  bool has_options_with_type = false;            // some option takes an argument
  bool has_options_with_mode = false;
  bool has_required = false;  // a required option or a required group
  bool has_dependencies = false;
  bool has_hidden = false;   // hidden options shown in the full help
  bool has_details = false;  // details shown in the detailed help
  bool has_question_mark = false;  // some option's short name is '?'
  bool has_long_only = false;      // some option has no short name
  bool has_arg_type[ARG_TYPE_COUNT] = {};  // per argument-type code
};

// One pass over the options (and the groups for has_required).
features compute_features(const description &desc, const generator_options &options);

#endif
