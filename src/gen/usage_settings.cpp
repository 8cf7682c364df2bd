/*
 * Gathers the description's package and usage and two of the tool's options into one settings
 * value.
 */
#include "gen/usage_settings.h"

usage_settings usage_settings_of(const description &desc, const generator_options &options) {
  usage_settings settings;
  settings.package = desc.package;
  settings.usage = desc.usage;
  settings.unamed_opts = options.unamed_opts;
  settings.long_help = options.long_help;
  return settings;
}
