// The ranges of numeric options in the generated source: the tests of the
// converted values, and what the parse loop hands update_arg for an
// option's range.
#ifndef QUILLET_GEN_RANGES_H
#define QUILLET_GEN_RANGES_H

#include <ostream>
#include <string>

#include "gen/context.h"
#include "model/option.h"

// What the option's calls of update_arg and update_multiple_arg_temp pass
// for its range: "&<parser>_<var>_range", or "0" for an option whose range
// needs no test or that has none; empty when no parser of the file tests a
// range, so that the functions take none.
std::string range_argument(const quillet_option &option, const gen_context &ctx);

// The test and the range of each option of the parser whose range needs a
// test (range_needs_test), each after an empty line.
void generate_value_ranges(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
