// Option records for tests, built directly rather than through the reader.
#ifndef QUILLET_TESTS_OPTION_RECORDS_H
#define QUILLET_TESTS_OPTION_RECORDS_H

#include <memory>
#include <string>

#include "model/description.h"
#include "model/option.h"
#include "model/option_facts.h"

// A fresh record with its names and description, as the reader starts one.
inline std::unique_ptr<quillet_option> option_record(const std::string &long_name,
                                                     char short_name,
                                                     const std::string &description = "d") {
  auto option = std::make_unique<quillet_option>();
  option->long_name = long_name;
  option->short_name = short_name;
  option->description = description;
  return option;
}

// Appends a finished record to `list`: its type, a stated required state,
// and the variable name that finalisation derives from the long name.
inline quillet_option &append_finished_option(option_list &list, const std::string &long_name,
                                              char short_name, const std::string &description,
                                              arg_type_code type = ARG_NO, bool required = false) {
  auto option = option_record(long_name, short_name, description);
  option->arg_type = type;
  option->required = required;
  option->required_explicit = true;
  option->var_name = variable_name(long_name);
  list.push_back(std::move(option));
  return *list.back();
}

#endif
