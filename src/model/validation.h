// Validation of option records, the finalisation steps run after the whole
// description is read, and the messages of the result codes.  Every step
// works on the description it is given; the tool options that change what
// a description means come in as model settings.
#ifndef QUILLET_VALIDATION_H
#define QUILLET_VALIDATION_H

#include <memory>
#include <string>

#include "model/check_code.h"
#include "model/description.h"
#include "model/settings.h"
#include "report/diagnostics.h"

// Validates and normalises a record as the grammar delivers it (attaches the
// open section and the pending text of `desc`).  check_ok or the code of the
// first check that fails.
check_code quillet_check_option(description &desc, const model_settings &settings,
                         quillet_option &option, bool is_group_option, bool is_mode_option);

// Reports the message of a non-zero code for the record; returns the code.
check_code check_result(check_code code, const quillet_option &option, diagnostics &sink);

bool check_numeric_validity(const std::string &text, arg_type_code type);
bool check_values(const AcceptedValues &values, arg_type_code type);

void set_default_required_prop(quillet_option &option, const model_settings &settings);
void set_default_required_properties(description &desc, const model_settings &settings);

// Reports every faulty dependency; true when all are sound.
bool check_dependencies(const description &desc, diagnostics &sink);

// Inserts help, detailed-help, full-help and version as the settings ask.
void add_automatic_options(description &desc, const model_settings &settings);

void canonize_var(quillet_option &option);
void canonize_vars(description &desc);

bool has_hidden_options(const description &desc);
bool has_options_with_details(const description &desc, bool strict_hidden);
bool string_contains(const maybe_text &text, const std::string &pattern);

#endif
