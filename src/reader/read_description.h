// Reading a whole description text into a description object: the entry
// point of the reader for every front end.
#ifndef QUILLET_READER_READ_DESCRIPTION_H
#define QUILLET_READER_READ_DESCRIPTION_H

#include <string>

#include "model/description.h"
#include "model/settings.h"
#include "report/diagnostics.h"

// Replaces `desc` by a fresh description and reads `text` into it.
// `file_name` is the name the reports show (none: the text came from
// standard input, and they show the name the sink gives it); the option
// records share it.  The option checks read `settings` (and the description's own
// args text, which is not merged here).  Every report goes to `sink`.
// Returns 0 when every statement was accepted, 1 after a syntax error or a
// rejected statement, 2 when the parser stack limit is reached or memory
// runs out.  What was accepted before a failure stays in `desc`.
int read_description(const std::string &text, const maybe_text &file_name,
                     const model_settings &settings, description &desc, diagnostics &sink);

#endif
