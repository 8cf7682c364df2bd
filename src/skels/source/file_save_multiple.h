// Saving every occurrence of one multiple option.
#ifndef QUILLET_SKELS_FILE_SAVE_MULTIPLE_H
#define QUILLET_SKELS_FILE_SAVE_MULTIPLE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct file_save_multiple_gen_class {
  bool has_arg = false;
  std::string long_name;  // literal contents
  std::string var_name;
  std::string values_array;  // accepted-value array, or "0"

  void generate_file_save_multiple(std::ostream &stream, unsigned indent) const;
};

#endif
