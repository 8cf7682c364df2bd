// The process-wide registries that hold the one option description of a run.
// The description reader fills them, finalisation completes them and the
// generator only reads them.
#ifndef QUILLET_GLOBALS_H
#define QUILLET_GLOBALS_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/option.h"

using option_list = std::vector<std::unique_ptr<quillet_option>>;
using group_map = std::map<std::string, Group>;
using mode_map = std::map<std::string, Mode>;

extern option_list quillet_options;
extern group_map quillet_groups;
extern mode_map quillet_modes;

extern maybe_text quillet_package;
extern maybe_text quillet_version;
extern maybe_text quillet_purpose;
extern maybe_text quillet_description;
extern maybe_text quillet_usage;
extern maybe_text quillet_versiontext;

// Name of the description file; none when it is read from standard input.
extern maybe_text quillet_input_filename;

extern maybe_text current_args;
extern maybe_text current_section;
extern maybe_text current_section_desc;
extern maybe_text current_text;
extern bool default_to_optional;

// Releases the whole model and returns the registries to their initial state.
void quillet_free();

#endif
