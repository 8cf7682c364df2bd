#include "tool/preview.h"

#include <cstdio>

#include "gen/options.h"
#include "gen/usage_settings.h"
#include "model/description.h"
#include "text/help_text.h"
#include "text/usage_text.h"

// Undoes the escapes the C string would undo where they shape the output:
// a line break, a quote and a doubled backslash, which prints one backslash
// (so that an "n" after it is not taken for a line break).  Every other
// character, a lone backslash included, is printed as it is.
void output_formatted_string(const std::string &text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && (next == 'n' || next == '"' || next == '\\')) {
      std::putchar(next == 'n' ? '\n' : next);
      ++i;
    } else {
      std::putchar(text[i]);
    }
  }
  std::putchar('\n');
  std::fflush(stdout);
}

// Both texts are description text (--set-package and --set-version are made
// so when they replace the description's).
void print_version_preview(const description &desc) {
  output_formatted_string(*desc.package + " " + *desc.version);
}

void print_help_preview(const description &desc, const generator_options &options,
                        bool full_help, bool detailed_help) {
  print_version_preview(desc);
  std::putchar('\n');
  if (desc.purpose) {
    output_formatted_string(generate_wrapped_text(desc.purpose));
    std::putchar('\n');
  }
  const std::string usage = generate_usage_string(
      desc.options, build_mode_option_map(desc.options), usage_settings_of(desc, options));
  output_formatted_string("Usage: " + usage + "\\n");
  if (desc.description_text) {
    output_formatted_string(generate_wrapped_text(desc.description_text));
    std::putchar('\n');
  }
  for (const std::string &line : generate_help_view(desc, options.strict_hidden,
                                                    options.show_required, full_help,
                                                    detailed_help))
    output_formatted_string(line);
  std::fflush(stdout);
}
