#include "gen/custom_getopt.h"

#include <sstream>
#include <string>

#include "skels/source/custom_getopt.h"

void generate_custom_getopt(std::ostream &stream, unsigned indent, const gen_context &) {
  std::ostringstream text;
  custom_getopt_gen_gen_class scanner;
  scanner.write(text, 0);

  // A block hole: every line starts with the indent string and ends with a
  // newline, and nothing follows the last one.
  const std::string rendered = text.str();
  const std::string blanks(indent, ' ');
  std::size_t start = 0;
  while (start < rendered.size()) {
    std::size_t newline = rendered.find('\n', start);
    if (newline == std::string::npos) newline = rendered.size();
    stream << blanks;
    stream.write(rendered.data() + start, static_cast<std::streamsize>(newline - start));
    stream << '\n';
    start = newline + 1;
  }
}
