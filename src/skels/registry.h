// Every template of the generated files, in one list: a template class
// that is not listed here is rendered by no test of the whole set.  Adding
// a template is one line here.
#ifndef QUILLET_SKELS_REGISTRY_H
#define QUILLET_SKELS_REGISTRY_H

#include <vector>

#include "skels/skel.h"

struct registered_template {
  // The compiled text of the template (compiled on the first call).
  const skel::compiled_template &(*compiled)();
};

const std::vector<registered_template> &all_templates();

#endif
