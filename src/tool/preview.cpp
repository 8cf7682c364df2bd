#include "tool/preview.h"

#include <cstdio>

#include "gen/generator.h"
#include "model/description.h"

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

void print_help_preview(const description &desc, const CmdlineParserCreator &generator,
                        bool full_help, bool detailed_help) {
  print_version_preview(desc);
  std::putchar('\n');
  if (desc.purpose) {
    output_formatted_string(generator.generate_purpose());
    std::putchar('\n');
  }
  output_formatted_string("Usage: " + generator.generate_usage_string() + "\\n");
  if (desc.description_text) {
    output_formatted_string(generator.generate_description());
    std::putchar('\n');
  }
  for (const std::string &line :
       generator.generate_help_option_list(full_help, detailed_help))
    output_formatted_string(line);
  std::fflush(stdout);
}
