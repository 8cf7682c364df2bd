// Completes a description once it has been read whole and the tool options
// of its args text have been merged into the settings.
#ifndef QUILLET_FINALISE_H
#define QUILLET_FINALISE_H

#include "model/description.h"
#include "model/settings.h"
#include "report/diagnostics.h"

// Runs, in order: the default required state (default_optional), the
// dependency check, the check of the environment variables, the closing of
// the open section, the count of the options the description defines, the
// automatic help and version options (no_help, no_version, strict_hidden),
// the attachment of still pending free text to the last option, and the
// variable names.
// Each command is finalised the same way, without a version option.
// Returns 0, or 1 after the problems have been reported to `sink`.
int quillet_finalise_model(description &desc, const model_settings &settings,
                           diagnostics &sink);

#endif
