// The generator's callbacks for the declarations of the header, and the
// definitions of the accepted-value arrays that the source holds.
#include <string>

#include "skels/header/accepted_values.h"
#include "skels/header/enum_decl.h"
#include "gen/generator.h"
#include "skels/header/given_field.h"
#include "model/globals.h"
#include "skels/header/group_counter.h"
#include "text/names.h"
#include "skels/header/option_arg.h"
#include "skels/header/unamed_inputs.h"

namespace {

// An empty list of accepted values counts the same as none at all.
bool has_accepted_values(const quillet_option &option) {
  return option.accepted_values && !option.accepted_values->empty();
}

const std::string &text_of(const maybe_text &text) {
  // Static, because the function returns a reference and the empty text has to outlive the call.
  static const std::string none;
  return text ? *text : none;
}

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream, unsigned) {
  if (c_source_gen_class::has_arg_enum) stream << "\n";
  for (const auto &option : quillet_options) {
    if (option->arg_type != ARG_ENUM) continue;
    // An enum without values has nothing to enumerate, so it is treated as a broken internal state
    // and not skipped.
    if (!has_accepted_values(*option)) QUILLET_INTERNAL_ERROR();
    const std::string &var = text_of(option->var_name);
    enum_decl_gen_class decl;
    decl.var_name = var;
    bool first = true;
    for (const std::string &value : option->accepted_values->values()) {
      // Each name brings its own leading comma, so the collected text starts with one. Values red
      // and blue give two names, the first followed by " = 0"; C then numbers the second 1, so
      // that distinct enumerators match the positions of their values in the list.
      decl.enumerators += ", " + from_value_to_enum(var, value);
      if (first) decl.enumerators += " = 0";
      first = false;
    }
    decl.generate_enum_decl(stream, 0);
  }
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream, unsigned indent) {
  for (const auto &option : quillet_options) _generate_option_arg(stream, indent, *option);
}

void CmdlineParserCreator::_generate_option_arg(std::ostream &stream, unsigned indent,
                                                const quillet_option &option) {
  const int type = option.arg_type;
  // Has to precede the lookup in arg_types, which is indexed directly with this code.
  if (!is_valid_arg_type(type)) QUILLET_INTERNAL_ERROR();
  option_arg_gen_class fields;
  // A type with a null entry in the table gets an empty type name, since a std::string can't be
  // assigned from a null pointer.
  fields.c_type = arg_types[type] ? arg_types[type] : "";
  fields.orig_type = "char *";
  // A multiple option holds an array, so both types gain one pointer level: orig_type goes from
  // "char *" to "char **".
  if (option.multiple) {
    fields.c_type += "*";
    fields.orig_type += "*";
    fields.multiple = true;
  }
  fields.is_flag = type == ARG_FLAG;
  fields.has_type = type != ARG_NO;
  fields.is_enum = type == ARG_ENUM;
  fields.is_longlong = type == ARG_LONGLONG;
  fields.description = text_of(option.description);
  fields.var_name = text_of(option.var_name);
  // Both tests are needed: has_default can be set while there is no text to copy.
  if (option.has_default && option.default_value) {
    fields.has_default = true;
    fields.default_value = *option.default_value;
  }
  if (fields.is_flag) fields.flag_on = option.flag_default != 0;
  if (fields.is_longlong) fields.long_type = option.multiple ? "long*" : "long";
  fields.generate_option_arg(stream, indent);
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream, unsigned indent) {
  const std::string indent_text(indent, ' ');
  bool first = true;
  for (const auto &option : quillet_options) {
    if (!is_valid_arg_type(option->arg_type)) QUILLET_INTERNAL_ERROR();
    // The first field is written where the stream already stands; from the second on, each one
    // gets its own indentation.
    if (!first) stream << indent_text;
    first = false;
    given_field_gen_class given;
    given.var_name = text_of(option->var_name);
    given.in_group_multiple = option->multiple && option->group_name.has_value();
    given.long_name = text_of(option->long_name);
    given.generate_given_field(stream, 0);
  }
  if (unamed_opts) unamed_inputs_gen_class().generate_unamed_inputs(stream, indent);
}

// One body serves groups and modes, because all it reads from an entry is its key. Unlike
// generate_option_given, it indents the first line as well.
template <class Registry>
void CmdlineParserCreator::generate_counters(const Registry &registry, const std::string &kind,
                                             std::ostream &stream, unsigned indent) {
  const std::string indent_text(indent, ' ');
  for (const auto &entry : registry) {
    stream << indent_text;
    group_counter_gen_class counter;
    counter.name = canonize_name(entry.first);
    counter.kind = kind;
    counter.generate_group_counter(stream, 0);
    stream << "\n";
  }
}

void CmdlineParserCreator::generate_group_counters(std::ostream &stream, unsigned indent) {
  generate_counters(quillet_groups, "group", stream, indent);
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream, unsigned indent) {
  generate_counters(quillet_modes, "mode", stream, indent);
}

// The accepted-value arrays: declared in the header, defined in the source,
// followed by an empty line when there is any.
void CmdlineParserCreator::write_accepted_values(std::ostream &stream, bool definition) {
  // Remembers whether some option had values, so that the closing empty line doesn't appear on its
  // own.
  bool written = false;
  for (const auto &option : quillet_options) {
    if (!has_accepted_values(*option)) continue;
    accepted_values_gen_class values;
    values.definition = definition;
    values.parser_name = parser_name;
    values.var_name = text_of(option->var_name);
    values.values = option->accepted_values->toString(false);
    values.long_name = text_of(option->long_name);
    values.generate_accepted_values(stream, 0);
    written = true;
  }
  if (written) stream << "\n";
}

// Shares its writer with generate_option_values, so the declarations and the definitions cover the
// same options in the same order.
void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream, unsigned) {
  write_accepted_values(stream, false);
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream, unsigned) {
  write_accepted_values(stream, true);
}
