#include "gen/header_fragments.h"

#include <string>

#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/header/accepted_values.h"
#include "skels/header/enum_decl.h"
#include "skels/header/given_field.h"
#include "skels/header/group_counter.h"
#include "skels/header/option_arg.h"
#include "skels/header/unamed_inputs.h"
#include "text/c_text.h"
#include "text/names.h"

namespace {

const std::string &text_of(const maybe_text &text) {
  static const std::string none;
  return text ? *text : none;
}

void write_option_arg(std::ostream &stream, unsigned indent, const quillet_option &option) {
  const int type = option.arg_type;
  option_arg_gen_class fields;
  fields.c_type = c_type_of(option);
  fields.orig_type = "char *";
  if (option.multiple) {
    fields.c_type += "*";
    fields.orig_type += "*";
    fields.multiple = true;
  }
  fields.is_flag = type == ARG_FLAG;
  fields.has_type = type != ARG_NO;
  fields.is_enum = type == ARG_ENUM;
  fields.is_longlong = type == ARG_LONGLONG;
  // Description, default and long name stand in comments.
  fields.description = comment_text(text_of(option.description));
  fields.var_name = var_name_of(option);
  if (option.has_default && option.default_value) {
    fields.has_default = true;
    fields.default_value = comment_text(*option.default_value);
  }
  if (fields.is_flag) fields.flag_on = option.flag_default != 0;
  if (fields.is_longlong) fields.long_type = option.multiple ? "long*" : "long";
  fields.generate_option_arg(stream, indent);
}

// One counter line per key of `registry`, in key order.
template <class Registry>
void write_counters(const Registry &registry, const char *kind, std::ostream &stream,
                    unsigned indent) {
  const std::string indent_text(indent, ' ');
  group_counter_gen_class counter;
  counter.kind = kind;
  for (const auto &entry : registry) {
    stream << indent_text;
    counter.name = canonize_name(entry.first);
    counter.generate_group_counter(stream, 0);
    stream << "\n";
  }
}

void write_accepted_values(std::ostream &stream, const gen_context &ctx, bool definition) {
  bool written = false;
  accepted_values_gen_class values;
  values.definition = definition;
  values.parser_name = ctx.names.parser_name;
  for (const auto &option : ctx.desc.options) {
    if (!has_accepted_values(*option)) continue;
    values.var_name = var_name_of(*option);
    values.values.clear();
    for (const std::string &value : option->accepted_values->values()) {
      if (!values.values.empty()) values.values += ", ";
      values.values += "\"" + literal_text(value) + "\"";
    }
    values.long_name = comment_text(text_of(option->long_name));
    values.generate_accepted_values(stream, 0);
    written = true;
  }
  if (written) stream << "\n";
}

}  // namespace

void generate_enum_types(std::ostream &stream, unsigned, const gen_context &ctx) {
  if (ctx.feat.has_arg_type[ARG_ENUM]) stream << "\n";
  for (const auto &option : ctx.desc.options) {
    if (option->arg_type != ARG_ENUM) continue;
    if (!has_accepted_values(*option)) QUILLET_INTERNAL_ERROR();
    enum_decl_gen_class decl;
    decl.var_name = var_name_of(*option);
    bool first = true;
    for (const std::string &value : option->accepted_values->values()) {
      decl.enumerators += ", " + enumerator_of(*option, value);
      if (first) decl.enumerators += " = 0";
      first = false;
    }
    decl.generate_enum_decl(stream, 0);
  }
}

void generate_option_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  for (const auto &option : ctx.desc.options) write_option_arg(stream, indent, *option);
}

void generate_option_given(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string indent_text(indent, ' ');
  bool first = true;
  given_field_gen_class given;
  for (const auto &option : ctx.desc.options) {
    if (!first) stream << indent_text;
    first = false;
    given.var_name = var_name_of(*option);
    given.in_group_multiple = option->multiple && option->group_name.has_value();
    given.long_name = comment_text(text_of(option->long_name));
    given.generate_given_field(stream, 0);
  }
  if (ctx.options.unamed_opts) unamed_inputs_gen_class().generate_unamed_inputs(stream, indent);
}

void generate_group_counters(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  write_counters(ctx.desc.groups, "group", stream, indent);
}

void generate_mode_counters(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  write_counters(ctx.desc.modes, "mode", stream, indent);
}

void generate_option_values_decl(std::ostream &stream, unsigned, const gen_context &ctx) {
  write_accepted_values(stream, ctx, false);
}

void generate_option_values(std::ostream &stream, unsigned, const gen_context &ctx) {
  write_accepted_values(stream, ctx, true);
}
