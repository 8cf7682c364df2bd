// Reading a description as the tool does: the input named by --input (or
// standard input), the reader, the merge of the description's args text into
// the tool options, finalisation and the --set-package/--set-version
// overrides.  The tool and its companion program share it, so a description
// means the same to both.
#ifndef QUILLET_TOOL_LOAD_DESCRIPTION_H
#define QUILLET_TOOL_LOAD_DESCRIPTION_H

#include <optional>
#include <string>

#include "model/description.h"
#include "report/diagnostics.h"
#include "tool/cmdline.h"

// Each step of a run, and of the loading, either lets the next one start
// (no value) or ends the run with an exit status.
using step_outcome = std::optional<int>;
constexpr step_outcome go_on = std::nullopt;

// Fills `desc` from the input that `args_info` names and merges the
// description's args text into `args_info`.  Returns 0, or the exit status
// of the failure after its report: 1 for a description error (or an input
// file that cannot be opened), 2 for an input that cannot be read.
int load_description(quillet_args_info &args_info, description &desc, diagnostics &sink);

#endif
