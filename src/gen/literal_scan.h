// The string literals of a generated C text, measured as a compiler counts
// them: adjacent literals (with only blanks, line breaks or comments
// between them) joined, escapes decoded.  The last guard of the generated
// files' length limit: the description's own texts are checked with their
// statements before anything is rendered (literal_length_check.h); this
// finds whatever else would pass the limit, such as a name of thousands of
// characters inside a message.
#ifndef QUILLET_GEN_LITERAL_SCAN_H
#define QUILLET_GEN_LITERAL_SCAN_H

#include <cstddef>
#include <string>
#include <vector>

#include "report/diagnostics.h"

struct long_literal {
  std::size_t line;    // 1-based line of the literal's first part
  std::size_t length;  // characters, without the terminating null
};

// Every literal of `c_text` longer than `limit`, in order.  The text is C
// as the generator writes it: comments closed, literals on one line each.
std::vector<long_literal> long_literals(const std::string &c_text, std::size_t limit);

// Whether no literal of the text that goes to `path` is longer than C99
// compilers must accept; each one that is is reported to `sink` at its
// line of the file.
bool generated_literals_sound(const std::string &path, const std::string &c_text,
                              diagnostics &sink);

#endif
