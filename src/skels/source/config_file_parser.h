// The configuration-file parser of the generated source: reads a file of
// option lines into a synthetic command line and parses it like argv.
#ifndef QUILLET_SKELS_CONFIG_FILE_PARSER_H
#define QUILLET_SKELS_CONFIG_FILE_PARSER_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct config_file_parser_gen_class : skel::gen_base {
  std::string parser_name;
  std::string struct_name;
  std::string package_macro_name;
  std::string optstring;     // getopt's short options, as C string contents
  std::string final_return;  // the end of every public parse function

  void generate_config_file_parser(std::ostream &stream, unsigned indent) const;
};

#endif
