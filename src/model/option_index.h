// Where each option name first occurs in a description's option list, so
// that the clash test of each new option is a lookup rather than a walk of
// the whole list.
#ifndef QUILLET_MODEL_OPTION_INDEX_H
#define QUILLET_MODEL_OPTION_INDEX_H

#include <cstddef>
#include <string>
#include <unordered_map>

#include "model/check_code.h"
#include "model/option.h"

// The index follows the list it is asked about.  The list only grows at its
// end while a description is read; when its front or the last record
// indexed has changed (the automatic options are inserted at the front, a
// test may edit the list) the index is built again.  Records live on the
// heap and are never freed while their list lives, so comparing addresses
// is sound, and moving the list together with the index keeps it valid.
class option_name_index {
 public:
  option_name_index() { forget(); }

  // First record of `list`, in list order, whose long name equals
  // `long_name` (check_long_name_taken) or whose short name equals a
  // non-zero `short_name` (check_short_name_taken); check_ok when none
  // does.  A record without a long name clashes only through its short name.
  check_code first_clash(const option_list &list, const std::string *long_name, char short_name);

  void forget();

 private:
  static constexpr std::size_t none = static_cast<std::size_t>(-1);
  static std::size_t slot(char c) { return static_cast<unsigned char>(c); }

  void sync(const option_list &list);

  std::unordered_map<std::string, std::size_t> long_names_;
  std::size_t short_names_[256];
  std::size_t indexed_ = 0;
  const quillet_option *front_ = nullptr;
  const quillet_option *last_ = nullptr;  // the record at indexed_ - 1
};

#endif
