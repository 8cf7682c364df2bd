// The fragments of the extra parsers: the configuration-file parser, the
// string parser, and the failure return they share with the parse function.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_INPUT_PARSERS_H
#define QUILLET_SKELS_INPUT_PARSERS_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The end of every public parse wrapper of the generated source: free the
// structure and exit on failure, or hand the result back.
struct exit_failure_gen_class : skel::fragment<exit_failure_gen_class> {
  bool handle_error = false;  // free and exit on failure
  std::string parser_name;

  static const skel::layout<exit_failure_gen_class> &layout();
};

// The configuration-file parser of the generated source: reads a file of
// option lines into a synthetic command line and parses it like argv.
struct config_file_parser_gen_class : skel::fragment<config_file_parser_gen_class> {
  std::string parser_name;
  std::string struct_name;
  std::string package_macro_name;
  std::string optstring;     // getopt's short options, as C string contents
  std::string final_return;  // the end of every public parse function
  // detailed_errors: each word is recorded with its file and line;
  // translated: the messages pass through the catalogue.
  features feat;

  static const skel::layout<config_file_parser_gen_class> &layout();
};

// The string parser of the generated source: splits a command line held in
// one string into words and parses them like argv.
struct string_parser_gen_class : skel::fragment<string_parser_gen_class> {
  std::string parser_name;
  std::string struct_name;
  std::string final_return;  // the end of every public parse function

  static const skel::layout<string_parser_gen_class> &layout();
};

#endif
