// Validation of option records, the finalisation steps run after the whole
// description is read, and the messages of the result codes.
#ifndef QUILLET_VALIDATION_H
#define QUILLET_VALIDATION_H

#include <memory>
#include <string>

#include "model/option.h"

// Validates and normalises a record as the grammar delivers it (attaches the
// open section and the pending text).  0 or a result code.
int quillet_check_option(quillet_option &option, bool is_group_option,
                         bool is_mode_option);

// Builds a record from explicit values (used for the automatic options).
// `short_name` '-' means none; absent texts are passed as std::nullopt.
int quillet_create_option(std::unique_ptr<quillet_option> &created,
                          const maybe_text &long_name, char short_name,
                          const maybe_text &description, int type,
                          int flag_state, int required,
                          const maybe_text &default_value,
                          const maybe_text &group_name,
                          const maybe_text &mode_name,
                          const maybe_text &type_label,
                          std::unique_ptr<AcceptedValues> accepted_values,
                          bool multiple, bool arg_optional);

// Prints the message of a non-zero code for the record; returns the code.
int check_result(int code, const quillet_option &option);

bool check_numeric_validity(const std::string &text, int type);
bool check_values(const AcceptedValues &values, int type);

void set_default_required_prop(quillet_option &option);
void set_default_required_properties();

// Reports every faulty dependency; true when all are sound.
bool check_dependencies();

// Inserts help, detailed-help, full-help and version as the tool options ask.
void add_automatic_options();

void canonize_var(quillet_option &option);
int canonize_vars();

bool has_hidden_options();
bool has_options_with_details(bool strict_hidden);
bool string_contains(const maybe_text &text, const std::string &pattern);

#endif
