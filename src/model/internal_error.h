// The report of an internal inconsistency: a state the tool's own code
// should never reach.  It names the unit and line and aborts.
#ifndef QUILLET_MODEL_INTERNAL_ERROR_H
#define QUILLET_MODEL_INTERNAL_ERROR_H

// Prints "quillet: bug found in <unit>:<line>!!" on standard error and aborts.
[[noreturn]] void internal_error(const char *file, int line);
#define QUILLET_INTERNAL_ERROR() internal_error(__FILE__, __LINE__)

#endif
