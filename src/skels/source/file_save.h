// Saving one single option when it was given.
#ifndef QUILLET_SKELS_FILE_SAVE_H
#define QUILLET_SKELS_FILE_SAVE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct file_save_gen_class {
  std::string orig_field;  // the raw-text field, or "0" for an option without argument
  std::string given_field;
  std::string long_name;  // literal contents
  std::string values_array;  // accepted-value array, or "0"

  void generate_file_save(std::ostream &stream, unsigned indent) const;
};

#endif
