// The fragments of detailed error messages: the edit distance that finds
// the one near name of a mistyped word (shared with the command-word
// search of a program with commands), the hints for a mistyped long option
// or accepted value, and the record of where each word of a configuration
// file's synthetic command line comes from, with the messages about those
// words that getopt is kept from writing.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_ERRORS_H
#define QUILLET_SKELS_ERRORS_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// within_two_edits: whether a word is at most two edits from a name.
struct edit_distance_gen_class : skel::fragment<edit_distance_gen_class> {
  std::string row_entries;  // the longest name compared, plus one

  static const skel::layout<edit_distance_gen_class> &layout();
};

// The helpers that the parse functions and update_arg call, written once
// for the file before them: the near long name, the near accepted value,
// and with the configuration-file parser the records of the file's words
// and the messages about them.
struct error_helpers_gen_class : skel::fragment<error_helpers_gen_class> {
  features feat;             // has_values: some option has accepted values
  bool conf_parser = false;  // the file has the configuration-file parser
  std::string name_size;     // room for a name two longer than the longest, and its end

  static const skel::layout<error_helpers_gen_class> &layout();
};

// What the configuration-file reader calls to add a word with its place,
// and to free those records after the parse.
struct config_words_gen_class : skel::fragment<config_words_gen_class> {
  std::string package_macro_name;

  static const skel::layout<config_words_gen_class> &layout();
};

#endif
