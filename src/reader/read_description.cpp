/*
 * Runs one parse of a text into a freshly reset description and records how many options it then
 * holds.
 */
#include "reader/read_description.h"

#include <memory>
#include <new>

#include "reader/parser.h"

int read_description(const std::string &text, const maybe_text &file_name,
                     const model_settings &settings, description &desc, diagnostics &sink) {
  desc = description();
  int result = 2;
  try {
    if (file_name) desc.input_name = std::make_shared<const std::string>(*file_name);
    description_parser parser(text, settings, desc, sink);
    result = parser.yyparse();
  } catch (const std::bad_alloc &) {
    // Setting the reading up failed: the copies of the text and the name.
    sink.report("quillet: not enough memory to read the description");
    return 2;
  }
  // Reached after a rejected statement too, so the count covers the options accepted before the
  // error.
  desc.defined_options = desc.options.size();
  return result;
}
