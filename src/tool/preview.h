// The preview modes: the described program's help or version text printed
// by the tool itself instead of generated code.
#ifndef QUILLET_PREVIEW_H
#define QUILLET_PREVIEW_H

#include <string>

struct description;
struct generator_options;

// Prints a text made for a C string literal as the program would print it:
// backslash-n becomes a line feed, backslash-quote a quote and a doubled
// backslash one backslash; a newline follows.
void output_formatted_string(const std::string &text);

// The version line: package and version, printed as the program prints them.
void print_version_preview(const description &desc);

// The version line, a blank line, purpose, usage, description and the help
// lines of the chosen view, on standard output: the texts the generated
// program would hold for the same generator options.
void print_help_preview(const description &desc, const generator_options &options,
                        bool full_help, bool detailed_help);

#endif
