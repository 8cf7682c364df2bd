// The lengths of the strings the generated code holds.  A C99 compiler need
// not accept a string literal of over 4095 characters, and gcc and clang
// warn about a longer one under -pedantic; the generated files are to
// compile cleanly there, so a description whose texts would make such a
// string is refused, naming the text.  Each literal is measured as the
// compiler counts it: its characters after the C escapes are decoded.
#ifndef QUILLET_GEN_LITERAL_LENGTH_CHECK_H
#define QUILLET_GEN_LITERAL_LENGTH_CHECK_H

#include <cstddef>

#include "gen/help_arrays.h"
#include "gen/options.h"
#include "model/description.h"
#include "report/diagnostics.h"

// The longest string literal, in characters, that C99 compilers must accept.
constexpr std::size_t c99_string_literal_limit = 4095;

// Every text whose literal would be longer, reported to `sink` as
// "<file>:<line>: <message>" ("<file>: " for the description-level texts),
// each text once: the package, version, purpose, description, usage and
// versiontext as the generated code writes them, every line of the three
// help views (`views`, as compute_help_views makes them for `desc` and
// `options`), and each option's accepted values and default.  True when
// there is none.
bool check_literal_lengths(const description &desc, const generator_options &options,
                           const help_views &views, diagnostics &sink);

#endif
