// The process-wide registries that hold the one option description of a run.
// The description reader fills them, finalisation completes them and the
// generator only reads them.
#ifndef QUILLET_GLOBALS_H
#define QUILLET_GLOBALS_H

#include <string>

#include "model/description.h"

// The one description of a run.  The names below are views of its parts
// for the code that still reaches them through the registries.
extern description global_description;

inline option_list &quillet_options = global_description.options;
inline group_map &quillet_groups = global_description.groups;
inline mode_map &quillet_modes = global_description.modes;

inline maybe_text &quillet_package = global_description.package;
inline maybe_text &quillet_version = global_description.version;
inline maybe_text &quillet_purpose = global_description.purpose;
inline maybe_text &quillet_description = global_description.description_text;
inline maybe_text &quillet_usage = global_description.usage;
inline maybe_text &quillet_versiontext = global_description.versiontext;
inline maybe_text &current_args = global_description.args;

// Name of the description file; none when it is read from standard input.
extern maybe_text quillet_input_filename;

extern maybe_text current_section;
extern maybe_text current_section_desc;
extern maybe_text current_text;
extern bool default_to_optional;

// Releases the whole model and returns the registries to their initial state.
void quillet_free();

#endif
