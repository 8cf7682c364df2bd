// The string parser of the generated source: splits a command line held in
// one string into words and parses them like argv.
#ifndef QUILLET_SKELS_STRING_PARSER_H
#define QUILLET_SKELS_STRING_PARSER_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct string_parser_gen_class {
  std::string parser_name;
  std::string struct_name;
  std::string final_return;  // the end of every public parse function

  void generate_string_parser(std::ostream &stream, unsigned indent) const;
};

#endif
