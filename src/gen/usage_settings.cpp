#include "gen/usage_settings.h"

#include "gen/operands.h"
#include "text/c_text.h"

usage_settings usage_settings_of(const description &desc, const generator_options &options) {
  usage_settings settings;
  // The usage line shows the package the files define: the raw text of
  // --set-package when it was given, made C string contents like every
  // other part of the line.
  settings.package =
      options.set_package ? c_string_contents(*options.set_package) : desc.package;
  settings.usage = desc.usage;
  settings.commands = !desc.commands.empty();
  if (const std::optional<operands_statement> operands = collected_operands(desc, options)) {
    settings.unamed_opts = operands->word;
    settings.operands_required = operands->min > 0;
    settings.single_operand = operands->max == 1ull;
  }
  settings.long_help = options.long_help;
  return settings;
}

usage_settings command_usage_settings(const description &program,
                                      const generator_options &options,
                                      const command_entry &command) {
  usage_settings settings = usage_settings_of(command.desc, options);
  const maybe_text package = usage_settings_of(program, options).package;
  settings.package = package.value_or("") + " " + literal_text(command.name);
  return settings;
}
