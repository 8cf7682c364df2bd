// Facts derived from one option record, asked of this one place by the
// checks, the texts and the generator alike.
#ifndef QUILLET_MODEL_OPTION_FACTS_H
#define QUILLET_MODEL_OPTION_FACTS_H

#include <string>

#include "model/option.h"

// The option restricts its argument to a non-empty list of values.
inline bool has_accepted_values(const quillet_option &option) {
  return option.accepted_values && !option.accepted_values->empty();
}

// The option takes an argument (it is neither plain nor a flag).
inline bool is_typed(const quillet_option &option) {
  return option.arg_type != ARG_NO && option.arg_type != ARG_FLAG;
}

// The variable name derived from a long name: every "-" and "." becomes "_".
std::string variable_name(const std::string &long_name);

// The option's variable name; empty before finalisation has derived it.
inline const std::string &var_name_of(const quillet_option &option) {
  return text_of(option.var_name);
}

// The C type of the option's stored value ("int", "char *", ...); empty for
// an option without argument.  Aborts through the internal-error report on
// a type code outside ARG_NO..ARG_ENUM.
std::string c_type_of(const quillet_option &option);

// The enumerator of one accepted value of an enum option:
// <scope><var>_arg_<value with "-" as MINUS_ and "+" as PLUS_>, where
// `scope` is the prefix of the parser the option belongs to ("" for the
// program's own options).
std::string enumerator_of(const quillet_option &option, const std::string &value,
                          const std::string &scope = std::string());

#endif
