/*
 * Records statements in a description: texts with their lines, groups and modes by name, the open
 * section, the pending free text and the options. The text, group, mode and option additions turn
 * an exhausted memory into a return code, while the setters of section, free text and args let the
 * exception through. An option is appended only after its names pass the clash test against the
 * options already listed.
 */
#include "model/definitions.h"

#include <new>
#include <utility>

#include "text/c_text.h"

namespace {

// Stores a copy of `text` in one of the description's texts and the line
// of its statement; 1 when the copy cannot be made.
int define_text(maybe_text &target, int &target_line, const std::string &text, int line) {
  try {
    target = text;
  } catch (const std::bad_alloc &) {
    return 1;
  }
  // Reached only once the copy is stored, so a failed copy leaves the earlier line in place. A
  // repeated statement replaces both text and line.
  target_line = line;
  return 0;
}

check_code first_clash(description &desc, const std::string *long_name, char short_name) {
  return desc.option_names.first_clash(desc.options, long_name, short_name);
}

}  // namespace

int quillet_define_package(description &desc, const std::string &text, int line) {
  return define_text(desc.package, desc.lines.package, text, line);
}

int quillet_define_version(description &desc, const std::string &text, int line) {
  return define_text(desc.version, desc.lines.version, text, line);
}

int quillet_define_purpose(description &desc, const std::string &text, int line) {
  return define_text(desc.purpose, desc.lines.purpose, text, line);
}

int quillet_define_description(description &desc, const std::string &text, int line) {
  return define_text(desc.description_text, desc.lines.description, text, line);
}

int quillet_define_usage(description &desc, const std::string &text, int line) {
  return define_text(desc.usage, desc.lines.usage, text, line);
}

int quillet_define_versiontext(description &desc, const std::string &text, int line) {
  return define_text(desc.versiontext, desc.lines.versiontext, text, line);
}

int quillet_add_group(description &desc, const std::string &name, const maybe_text &group_desc,
                      bool required) {
  try {
    // A missing description is stored as an empty text, so the two cannot be told apart later.
    Group group{group_desc.value_or(std::string()), required};
    // emplace never overwrites: a second group of the same name gives 1, and the first keeps its
    // description and required flag.
    return desc.groups.emplace(name, std::move(group)).second ? 0 : 1;
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

int quillet_add_mode(description &desc, const std::string &name, const maybe_text &mode_desc) {
  try {
    Mode mode{mode_desc.value_or(std::string())};
    return desc.modes.emplace(name, std::move(mode)).second ? 0 : 1;
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

void quillet_set_section(description &desc, const std::string &name,
                         const maybe_text &section_desc) {
  // Both fields change together, so a section without a description does not inherit the one
  // before it.
  desc.current_section = name;
  desc.current_section_desc = section_desc;
}

void quillet_set_text(description &desc, const maybe_text &text) {
  maybe_text &pending = desc.pending_text;
  // Successive texts accumulate until a call without a text clears them. An empty text that is
  // present still counts as pending, so the next one is appended to it.
  if (!text) {
    pending.reset();
  } else if (pending) {
    append_text(*pending, *text);
  } else {
    pending = text;
  }
}

void quillet_set_args(description &desc, const maybe_text &text) { desc.args = text; }

check_code quillet_has_option(description &desc, const std::string &long_name,
                              char short_name) {
  return first_clash(desc, &long_name, short_name);
}

check_code quillet_has_option(description &desc, const quillet_option &option) {
  // A null pointer tells the clash test that the record has no long name.
  return first_clash(desc, option.long_name ? &*option.long_name : nullptr,
                     option.short_name);
}

check_code quillet_add_option(description &desc, std::unique_ptr<quillet_option> &option) {
  // check_ok is 0, so only a real clash returns here. The record is dereferenced first and must
  // not be null.
  if (check_code clash = quillet_has_option(desc, *option)) return clash;
  try {
    // On a failed growth the vector is unchanged and the record stays with
    // the caller.
    desc.options.push_back(std::move(option));
  } catch (const std::bad_alloc &) {
    return check_out_of_memory;
  }
  // The description now owns the record and the caller's pointer is null.
  return check_ok;
}
