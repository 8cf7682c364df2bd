// The names that the tool options give the generated files, and the one
// check that a run makes before it writes any: the description's C names
// and literals, the names of the tool options, then the lengths of the
// strings the generated code holds.
#ifndef QUILLET_GEN_NAME_CHECK_H
#define QUILLET_GEN_NAME_CHECK_H

#include <string>

#include "gen/help_arrays.h"
#include "gen/options.h"
#include "model/description.h"
#include "report/diagnostics.h"

// The function name (--func-name, made an identifier by turning "-", "."
// and "/" into "_") and the structure name (--arg-struct-name) must be C
// identifiers, and no name made from them or from --file-name (the include
// guard) may collide with a name of the generated code, of the C library
// it uses, or of the description.  Messages start with "quillet: " when the
// tool option gives the name, with the statement's "<file>:<line>: " when a
// name of the description collides with one made from a tool option.
bool check_tool_names(const description &desc, const generator_options &options,
                      diagnostics &sink);

// The source names its header in an #include "...": the header name that
// --file-name and --header-extension give may hold neither a double quote
// nor a line break, which cannot stand there.
bool check_include_name(const generator_options &options, diagnostics &sink);

// The include guard of a header, without its "_H": the file base in upper
// case with every byte that cannot stand in an identifier made "_"; a base
// that starts with a digit is prefixed with "QUILLET_" and one that starts
// with "_" with "QUILLET" (a guard such as _STDIO_H or _GETOPT_H is the C
// library's own, which would hide the header or a system one), an empty one
// gives "QUILLET".
std::string include_guard_name(const std::string &file_base);

// Every check that guards the generated C, each problem reported to `sink`
// in order; true when there is none.  `views`: the help views the generator
// computed for `desc` and `options`; computed here when null.
bool check_generation_inputs(const description &desc, const generator_options &options,
                             diagnostics &sink, const help_views *views = nullptr);

#endif
