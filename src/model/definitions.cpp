#include "model/definitions.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <unordered_map>
#include <utility>

#include "model/globals.h"

namespace {

// Stores a copy of `text` in a registry; 1 when the copy cannot be made.
int define_text(maybe_text &registry, const std::string &text) {
  try {
    registry = text;
  } catch (const std::bad_alloc &) {
    return 1;
  }
  return 0;
}

// Where each name first occurs in quillet_options, so that the clash test
// of each new option is a lookup rather than a walk of the whole list.  The
// list only grows at its end while the description is read; when its front
// or the last record indexed has changed (the automatic options are inserted
// at the front) the index is built again, and quillet_free forgets it.
// Records are never freed before that, so comparing addresses is sound.
class name_index {
 public:
  name_index() { forget(); }

  // First record, in list order, whose long name equals `long_name` (2) or
  // whose short name equals a non-zero `short_name` (3).  A record without a
  // long name clashes only through its short name.
  int first_clash(const std::string *long_name, char short_name) {
    sync();
    std::size_t by_long = none, by_short = none;
    if (long_name) {
      auto found = long_names_.find(*long_name);
      if (found != long_names_.end()) by_long = found->second;
    }
    if (short_name != 0) by_short = short_names_[slot(short_name)];
    if (by_long == none && by_short == none) return 0;
    return by_long <= by_short ? 2 : 3;
  }

  void forget() {
    long_names_.clear();
    std::fill(std::begin(short_names_), std::end(short_names_), none);
    indexed_ = 0;
    front_ = nullptr;
    last_ = nullptr;
  }

 private:
  static constexpr std::size_t none = static_cast<std::size_t>(-1);
  static std::size_t slot(char c) { return static_cast<unsigned char>(c); }

  void sync() {
    if (quillet_options.empty() || quillet_options.front().get() != front_ ||
        indexed_ > quillet_options.size() ||
        (indexed_ > 0 && quillet_options[indexed_ - 1].get() != last_))
      forget();
    if (quillet_options.empty()) return;
    front_ = quillet_options.front().get();
    for (; indexed_ < quillet_options.size(); ++indexed_) {
      const quillet_option &option = *quillet_options[indexed_];
      if (option.long_name) long_names_.emplace(*option.long_name, indexed_);
      if (option.short_name != 0 && short_names_[slot(option.short_name)] == none)
        short_names_[slot(option.short_name)] = indexed_;
    }
    last_ = quillet_options.back().get();
  }

  std::unordered_map<std::string, std::size_t> long_names_;
  std::size_t short_names_[256];
  std::size_t indexed_ = 0;
  const quillet_option *front_ = nullptr;
  const quillet_option *last_ = nullptr;  // the record at indexed_ - 1
};

name_index &option_names() {
  static name_index index;
  return index;
}

int first_clash(const std::string *long_name, char short_name) {
  return option_names().first_clash(long_name, short_name);
}

}  // namespace

int quillet_define_package(const std::string &text) {
  return define_text(quillet_package, text);
}

int quillet_define_version(const std::string &text) {
  return define_text(quillet_version, text);
}

int quillet_define_purpose(const std::string &text) {
  return define_text(quillet_purpose, text);
}

int quillet_define_description(const std::string &text) {
  return define_text(quillet_description, text);
}

int quillet_define_usage(const std::string &text) {
  return define_text(quillet_usage, text);
}

int quillet_define_versiontext(const std::string &text) {
  return define_text(quillet_versiontext, text);
}

int quillet_add_group(const std::string &name, const maybe_text &desc,
                      int required) {
  try {
    Group group{desc.value_or(std::string()), required != 0};
    return quillet_groups.emplace(name, std::move(group)).second ? 0 : 1;
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

int quillet_add_mode(const std::string &name, const maybe_text &desc) {
  try {
    Mode mode{desc.value_or(std::string())};
    return quillet_modes.emplace(name, std::move(mode)).second ? 0 : 1;
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

void quillet_set_section(const std::string &name, const maybe_text &desc) {
  current_section = name;
  current_section_desc = desc;
}

void quillet_set_text(const maybe_text &text) {
  if (!text) {
    current_text.reset();
  } else if (current_text) {
    *current_text += *text;
  } else {
    current_text = text;
  }
}

void quillet_set_args(const maybe_text &text) { current_args = text; }

int quillet_has_option(const std::string &long_name, char short_name) {
  return first_clash(&long_name, short_name);
}

int quillet_has_option(const quillet_option &option) {
  return first_clash(option.long_name ? &*option.long_name : nullptr,
                     option.short_name);
}

int quillet_add_option(std::unique_ptr<quillet_option> &option) {
  if (int clash = quillet_has_option(*option)) return clash;
  try {
    // On a failed growth the vector is unchanged and the record stays with
    // the caller.
    quillet_options.push_back(std::move(option));
  } catch (const std::bad_alloc &) {
    return 1;
  }
  return 0;
}

void quillet_forget_option_index() { option_names().forget(); }
