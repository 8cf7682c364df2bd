// The model of a description as JSON, for tools that build on it; the
// schema is documented in docs/json-schema.md.
#ifndef QUILLET_COMPANION_JSON_H
#define QUILLET_COMPANION_JSON_H

#include <string>

#include "model/description.h"

struct json_options {
  bool pretty = true;  // indented by two blanks, one member per line; else one line
};

// The finished description as one JSON object (ending with a line feed):
// its texts, groups, modes and every option, hidden and automatic ones
// included, in list order; for a program with commands also whether a
// command is required and each command's texts, groups, modes and options
// (format version 2; 1 without commands).  Texts are given as the program
// shows them (C escapes decoded), except the args text, which is given as
// written.
std::string render_json(const description &desc, const json_options &options);

// A JSON string literal of `text`: quotes, backslashes and control
// characters escaped, bytes that are not UTF-8 as \ufffd.
std::string json_string(const std::string &text);

#endif
