/*
 * Resolves where a finding lies, from the description's file to an option's own file and line, and
 * turns positions and names into text that stays on one report line.
 */
#include "companion/report_lines.h"

#include <cstdio>

namespace {

const char standard_input_name[] = "qsp";

}  // namespace

source_position description_position(const description &desc) {
  return {desc.input_name ? *desc.input_name : standard_input_name, 0};
}

source_position option_position(const description &desc, const quillet_option &option) {
  source_position where = description_position(desc);
  if (option.def_file) where.file = *option.def_file;
  where.line = option.def_line;
  return where;
}

std::string position_text(const source_position &where) {
  return where.file + ":" + (where.line > 0 ? std::to_string(where.line) : "-");
}

std::string quoted(const std::string &text, char quote) {
  std::string shown(1, quote);
  for (char c : text) {
    // Unsigned, so that a byte above 127, such as 0xc3, is copied as it is instead of comparing
    // below 0x20 where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Room for the backslash, three octal digits and the terminating null: 0x1b becomes \033.
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      shown += octal;
    } else {
      shown += c;
    }
  }
  shown += quote;
  return shown;
}

std::string option_name(const quillet_option &option) {
  return quoted("--" + option.long_name.value_or(""), '\'');
}
