// The generated header file.
#ifndef QUILLET_SKELS_HEADER_H
#define QUILLET_SKELS_HEADER_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class header_gen_class : public skel::gen_base {
 public:
  std::string struct_name;
  std::string enum_types;  // in place of generate_enum_types when set
  bool conf_parser = false;
  bool string_parser = false;
  std::string tool_version;
  std::string group_counters;  // in place of generate_group_counters when set
  bool has_details = false;
  bool has_hidden = false;
  std::string header_extension;
  std::string file_base;
  std::string guard_name;
  std::string mode_counters;       // in place of generate_mode_counters when set
  std::string option_arg;          // in place of generate_option_arg when set
  std::string option_given;        // in place of generate_option_given when set
  std::string option_values_decl;  // in place of generate_option_values_decl when set
  std::string package_macro_name;
  std::string package_value;
  std::string parser_name;
  std::string version_macro_name;
  std::string version_value;

  virtual ~header_gen_class() = default;
  virtual void generate_enum_types(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_group_counters(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_mode_counters(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_option_arg(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_option_given(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_option_values_decl(std::ostream &stream, unsigned indent) = 0;

  void generate_header(std::ostream &stream, unsigned indent);
};

#endif
