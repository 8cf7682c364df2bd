#include "definitions.h"

#include <new>
#include <utility>

#include "globals.h"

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

// First record, in list order, whose long name equals `long_name` (2) or
// whose short name equals a non-zero `short_name` (3).  A record without a
// long name clashes only through its short name.
int first_clash(const std::string *long_name, char short_name) {
  for (const auto &option : quillet_options) {
    if (long_name && option->long_name == *long_name) return 2;
    if (short_name != 0 && option->short_name == short_name) return 3;
  }
  return 0;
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
