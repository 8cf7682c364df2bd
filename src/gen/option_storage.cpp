#include "gen/option_storage.h"

#include <string>

#include "model/option_facts.h"
#include "skels/source/clear_arg.h"
#include "skels/source/clear_given.h"
#include "skels/source/free_multiple.h"
#include "skels/source/free_string.h"
#include "text/c_text.h"

namespace {

const char *const structure_pointer = "args_info";

// The value a cleared option holds; empty when it keeps none.
std::string cleared_value(const quillet_option &option) {
  const std::string default_text = option.has_default ? option.default_value.value_or("") : "";
  if (option.multiple) return "NULL";
  switch (option.arg_type) {
    case ARG_STRING:
      return option.has_default ? "quillet_strdup (\"" + literal_text(default_text) + "\")"
                                : "NULL";
    case ARG_FLAG:
      return option.flag_default != 0 ? "1" : "0";
    case ARG_ENUM:
      return option.has_default ? enumerator_of(option, default_text)
                                : var_name_of(option) + "__NULL";
    default:
      return option.has_default ? default_text : std::string();
  }
}

}  // namespace

void write_free_option(std::ostream &stream, unsigned indent, const quillet_option &option,
                       const gen_context &) {
  if (option.arg_type == ARG_NO || option.arg_type == ARG_FLAG) return;
  const bool is_string = option.arg_type == ARG_STRING;
  if (option.multiple) {
    free_multiple_gen_class lines;
    lines.is_string = is_string;
    lines.var_name = var_name_of(option);
    lines.struct_var = structure_pointer;
    lines.generate_free_multiple(stream, indent);
  } else {
    free_string_gen_class lines;
    lines.is_string = is_string;
    lines.var_name = var_name_of(option);
    lines.struct_var = structure_pointer;
    lines.generate_free_string(stream, indent);
  }
}

void write_clear_given(std::ostream &stream, unsigned indent, const quillet_option &option,
                       const gen_context &) {
  clear_given_gen_class line;
  line.struct_var = structure_pointer;
  line.in_group_multiple = option.multiple && option.group_name.has_value();
  line.var_name = var_name_of(option);
  line.generate_clear_given(stream, indent);
}

void write_clear_option(std::ostream &stream, unsigned indent, const quillet_option &option,
                        const gen_context &) {
  if (option.arg_type == ARG_NO) return;
  clear_arg_gen_class lines;
  lines.var_name = var_name_of(option);
  lines.value_suffix = option.arg_type == ARG_FLAG && !option.multiple ? "flag" : "arg";
  lines.value = cleared_value(option);
  lines.write_value = !lines.value.empty();
  lines.write_orig = option.arg_type != ARG_FLAG;
  lines.generate_clear_arg(stream, indent);
}
