// The generated header file.
#ifndef QUILLET_SKELS_HEADER_H
#define QUILLET_SKELS_HEADER_H

#include <ostream>
#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// Fields in the order of the layout; the callbacks write the declarations
// that depend on the options, groups and modes.
struct header_gen_class : skel::fragment<header_gen_class> {
  features feat;
  generated_names names;
  // The program's parser writes the file's frame and its own functions; a
  // command's parser (written by the program's command_units, before the
  // program's structure, which holds it) only its structure and the
  // functions that work on it.
  bool program_unit = true;
  // A program with commands: the commands' parts and the enumeration of
  // the commands; the command members of the program's structure.
  skel::callback command_units;
  skel::callback command_members;
  skel::callback enum_types;
  bool conf_parser = false;
  bool string_parser = false;
  bool handle_unnamed = false;  // the structure holds the unnamed arguments
  std::string tool_version;
  skel::callback group_counters;
  std::string header_extension;
  std::string file_base;
  std::string guard_name;
  skel::callback mode_counters;
  skel::callback option_arg;
  skel::callback option_given;
  skel::callback option_values_decl;
  std::string package_value;
  std::string version_value;

  static const skel::layout<header_gen_class> &layout();
};

#endif
