// The help and version options every generated parser gets unless the
// settings say otherwise.  Each is inserted at the front of the option list,
// so they end up as help, detailed-help, full-help, version.
#include <memory>

#include "model/validation.h"

namespace {

bool long_name_taken(const description &desc, const std::string &long_name) {
  for (const auto &option : desc.options)
    if (option->long_name == long_name) return true;
  return false;
}

bool short_name_taken(const description &desc, char short_name) {
  for (const auto &option : desc.options)
    if (option->short_name == short_name) return true;
  return false;
}

// A plain, explicitly optional option without argument in no section
// (`short_name` 0: none).  The record is made here rather than checked as
// the reader checks a statement's record: that check refuses the names help
// and version unless the settings free them, and hands the pending free
// text to the record, which belongs after the last option instead.
void add_at_front(description &desc, const char *long_name, char short_name,
                  const char *text) {
  auto option = std::make_unique<quillet_option>();
  option->long_name = long_name;
  option->short_name = short_name;
  option->description = text;
  option->required = false;
  option->required_explicit = true;
  desc.options.insert(desc.options.begin(), std::move(option));
}

// Adds `long_name` unless it is taken; the short name only when free.
void add_unless_taken(description &desc, const char *long_name, char short_name,
                      const char *text) {
  if (long_name_taken(desc, long_name)) return;
  add_at_front(desc, long_name, short_name_taken(desc, short_name) ? 0 : short_name, text);
}

}  // namespace

void add_automatic_options(description &desc, const model_settings &settings) {
  const bool no_help = settings.no_help;
  const bool strict_hidden = settings.strict_hidden;

  if (!settings.no_version) add_unless_taken(desc, "version", 'V', "Print version and exit");

  if (!no_help && !strict_hidden && has_hidden_options(desc) &&
      !long_name_taken(desc, "full-help"))
    add_at_front(desc, "full-help", 0, "Print help, including hidden options, and exit");

  if (!no_help && has_options_with_details(desc, strict_hidden) &&
      !long_name_taken(desc, "detailed-help"))
    add_at_front(desc, "detailed-help", 0,
                 "Print help, including all details and hidden options, and exit");

  if (!no_help) add_unless_taken(desc, "help", 'h', "Print help and exit");
}
