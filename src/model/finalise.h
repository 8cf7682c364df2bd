// Completes the option model once the whole description has been read and
// its args text merged into the tool options.
#ifndef QUILLET_FINALISE_H
#define QUILLET_FINALISE_H

// Runs, in order: the default required state (from --default-optional), the
// dependency check, the closing of the open section, the automatic help and
// version options (--no-help, --no-version, --strict-hidden), the attachment
// of still pending free text to the last option, and the variable names.
// The tool options are read from the merged `args_info`, the same source the
// option checks used while the description was read.
// Returns 0, or 1 after the problems have been reported on standard error;
// releasing the model is left to the caller.
int quillet_finalise_model();

#endif
