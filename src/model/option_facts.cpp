/*
 * Derives the variable name, C type and enumerator of an option without changing its record; the
 * enumerator builds on the variable name, which must already be derived.
 */
#include "model/option_facts.h"

#include "model/internal_error.h"
#include "text/names.h"

std::string variable_name(const std::string &long_name) {
  std::string name = long_name;
  for (char &c : name)
    if (c == '-' || c == '.') c = '_';
  return name;
}

std::string c_type_of(const quillet_option &option) {
  // The type code indexes the table below, so it is checked first.
  if (!is_valid_arg_type(option.arg_type)) QUILLET_INTERNAL_ERROR();
  const char *type = arg_types[option.arg_type];
  return type ? type : "";
}

std::string enumerator_of(const quillet_option &option, const std::string &value,
                          const std::string &scope) {
  return from_value_to_enum(scope + var_name_of(option), value);
}
