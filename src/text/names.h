// Turning user-given names into C identifiers, macro names and enumerator
// names, and taking the directory off a file name.
#ifndef QUILLET_NAMES_H
#define QUILLET_NAMES_H

#include <string>

// Every "-", "." and "/" replaced by "_".
std::string canonize_names(const std::string &text);

// Every blank, "-", "." and "/" replaced by "_".
std::string canonize_name(const std::string &text);

// Every "-" replaced by "MINUS_" and every "+" by "PLUS_".
std::string canonize_enum(const std::string &text);

// The enumerator of one accepted value: var_name + "_arg_" + canonize_enum(value).
std::string from_value_to_enum(const std::string &var_name, const std::string &value);

// Every character through the C library's toupper.
std::string to_upper(const std::string &text);

// The part after the last "/"; without one, after the last backslash;
// without either, the whole text.
std::string strip_path(const std::string &text);

#endif
