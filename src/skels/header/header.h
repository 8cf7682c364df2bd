// The generated header file.
#ifndef QUILLET_SKELS_HEADER_H
#define QUILLET_SKELS_HEADER_H

#include <ostream>
#include <string>

#include "skels/skel.h"

// Fields in the order of the layout; the callbacks write the declarations
// that depend on the options, groups and modes.
struct header_gen_class {
  std::string struct_name;
  skel::callback enum_types;
  bool conf_parser = false;
  bool string_parser = false;
  std::string tool_version;
  skel::callback group_counters;
  bool has_details = false;
  bool has_hidden = false;
  std::string header_extension;
  std::string file_base;
  std::string guard_name;
  skel::callback mode_counters;
  skel::callback option_arg;
  skel::callback option_given;
  skel::callback option_values_decl;
  std::string package_macro_name;
  std::string package_value;
  std::string parser_name;
  std::string version_macro_name;
  std::string version_value;

  void generate_header(std::ostream &stream, unsigned indent) const;
};

#endif
