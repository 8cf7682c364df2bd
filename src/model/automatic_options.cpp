// The help and version options every generated parser gets unless the tool
// options say otherwise.  Each is inserted at the front of the option list,
// so they end up as help, detailed-help, full-help, version.
#include <new>

#include "tool/cmdline.h"
#include "model/globals.h"
#include "model/validation.h"

namespace {

bool long_name_taken(const std::string &long_name) {
  for (const auto &option : quillet_options)
    if (option->long_name == long_name) return true;
  return false;
}

bool short_name_taken(char short_name) {
  for (const auto &option : quillet_options)
    if (option->short_name == short_name) return true;
  return false;
}

// A plain, explicitly optional option without argument in no section.
void add_at_front(const char *long_name, char short_name,
                  const char *description) {
  std::unique_ptr<quillet_option> created;
  if (quillet_create_option(created, std::string(long_name), short_name,
                            std::string(description), ARG_NO, 0, 0,
                            std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, nullptr, false, false) != 0)
    throw std::bad_alloc();  // the only way these fixed values can fail
  quillet_options.insert(quillet_options.begin(), std::move(created));
}

// Adds `long_name` unless it is taken; the short name only when free.
void add_unless_taken(const char *long_name, char short_name,
                      const char *description) {
  if (long_name_taken(long_name)) return;
  add_at_front(long_name, short_name_taken(short_name) ? '-' : short_name,
               description);
}

}  // namespace

void add_automatic_options() {
  const bool no_help = args_info.no_help_given;
  const bool strict_hidden = args_info.strict_hidden_given;

  if (!args_info.no_version_given)
    add_unless_taken("version", 'V', "Print version and exit");

  if (!no_help && !strict_hidden && has_hidden_options() &&
      !long_name_taken("full-help"))
    add_at_front("full-help", '-',
                 "Print help, including hidden options, and exit");

  if (!no_help && has_options_with_details(strict_hidden) &&
      !long_name_taken("detailed-help"))
    add_at_front("detailed-help", '-',
                 "Print help, including all details and hidden options, and "
                 "exit");

  if (!no_help) add_unless_taken("help", 'h', "Print help and exit");
}
