// The help and version options every generated parser gets unless the
// settings say otherwise.  Each is inserted at the front of the option list,
// so they end up as help, detailed-help, full-help, version.
#include <new>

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

// A plain, explicitly optional option without argument in no section.
void add_at_front(description &desc, const char *long_name, char short_name,
                  const char *text) {
  std::unique_ptr<quillet_option> created;
  if (quillet_create_option(desc, created, std::string(long_name), short_name,
                            std::string(text), ARG_NO, 0, 0, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt, nullptr, false, false) != 0)
    throw std::bad_alloc();  // the only way these fixed values can fail
  desc.options.insert(desc.options.begin(), std::move(created));
}

// Adds `long_name` unless it is taken; the short name only when free.
void add_unless_taken(description &desc, const char *long_name, char short_name,
                      const char *text) {
  if (long_name_taken(desc, long_name)) return;
  add_at_front(desc, long_name, short_name_taken(desc, short_name) ? '-' : short_name, text);
}

}  // namespace

void add_automatic_options(description &desc, const model_settings &settings) {
  const bool no_help = settings.no_help;
  const bool strict_hidden = settings.strict_hidden;

  if (!settings.no_version) add_unless_taken(desc, "version", 'V', "Print version and exit");

  if (!no_help && !strict_hidden && has_hidden_options(desc) &&
      !long_name_taken(desc, "full-help"))
    add_at_front(desc, "full-help", '-', "Print help, including hidden options, and exit");

  if (!no_help && has_options_with_details(desc, strict_hidden) &&
      !long_name_taken(desc, "detailed-help"))
    add_at_front(desc, "detailed-help", '-',
                 "Print help, including all details and hidden options, and exit");

  if (!no_help) add_unless_taken(desc, "help", 'h', "Print help and exit");
}
