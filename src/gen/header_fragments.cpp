/*
 * Writes the option-dependent parts of the generated header, and the accepted-value definitions of
 * the source. Each filler walks the options, groups or modes of the description in its context,
 * fills one fragment per entry, gathers the fragments and writes them to the stream together.
 * Declarations and definitions of the accepted values come from one shared writer, and so do the
 * group and mode counters, so names and order cannot drift apart. Nothing is kept between calls.
 */
#include "gen/header_fragments.h"

#include <string>

#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/header/header_fragments.h"
#include "text/c_text.h"
#include "text/names.h"

namespace {

// `scope` has to be the prefix that generate_enum_types puts before its enum names, since
// enum_name built here refers to that type. For a multiple option both types gain a star, so the
// original text goes from "char *" to "char **".
option_arg_gen_class option_arg_of(const quillet_option &option, const std::string &scope) {
  const arg_type_code type = option.arg_type;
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
  if (fields.is_enum) fields.enum_name = scope + fields.var_name;
  if (option.default_value) {
    fields.has_default = true;
    fields.default_value = comment_text(*option.default_value);
  }
  // A flag option that states no default of its own is filled in as on.
  if (fields.is_flag) fields.flag_on = option.flag_default.value_or(true);
  if (fields.is_longlong) fields.long_type = option.multiple ? "long*" : "long";
  return fields;
}

// One counter per key of `registry`, in key order.
template <class Registry>
void write_counters(const Registry &registry, const char *kind, std::ostream &stream,
                    unsigned indent) {
  skel::fragments lines;
  group_counter_gen_class counter;
  counter.kind = kind;
  for (const auto &entry : registry) {
    counter.name = canonize_name(entry.first);
    lines.add(counter);
  }
  lines.write_lines(stream, indent);
}

// `definition` is all that differs between the header's and the source's call; both skip the same
// options, so each declared array has its definition.
void write_accepted_values(std::ostream &stream, const gen_context &ctx, bool definition) {
  skel::fragments lines;
  accepted_values_gen_class values;
  values.definition = definition;
  values.parser_name = ctx.names.parser_name;
  for (const auto &option : ctx.desc.options) {
    if (!has_accepted_values(*option)) continue;
    values.var_name = var_name_of(*option);
    // One object serves all the options, so the list is emptied first; otherwise an array would
    // also hold the values of the options before it.
    values.values.clear();
    for (const std::string &value : option->accepted_values->values()) {
      // Values a and b become "a", "b": the comma goes before every value but the first, so none
      // trails.
      if (!values.values.empty()) values.values += ", ";
      values.values += "\"" + literal_text(value) + "\"";
    }
    values.long_name = comment_text(text_of(option->long_name));
    lines.add(values);
  }
  // The declarations or definitions are followed by an empty line.
  if (!lines.empty()) lines.add_call([](std::ostream &out, unsigned) { out << "\n"; });
  lines.write_lines(stream, 0);
}

}  // namespace

void generate_enum_types(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments decls;
  for (const auto &option : ctx.desc.options) {
    if (option->arg_type != ARG_ENUM) continue;
    // The enumerators are made from the accepted values, so an enum option without any is an
    // internal error.
    if (!has_accepted_values(*option)) QUILLET_INTERNAL_ERROR();
    enum_decl_gen_class decl;
    decl.enum_name = ctx.names.scope_prefix + var_name_of(*option);
    bool first = true;
    for (const std::string &value : option->accepted_values->values()) {
      // Every enumerator brings its own leading comma, so the template must have an entry ahead of
      // them. Only the first gets " = 0"; C numbers the following ones 1, 2 and so on, which makes
      // the value the position in the accepted-value list.
      decl.enumerators += ", " + enumerator_of(*option, value, ctx.names.scope_prefix);
      if (first) decl.enumerators += " = 0";
      first = false;
    }
    decls.add(decl);
  }
  decls.write_lines(stream, indent);
}

void generate_option_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments fields;
  for (const auto &option : ctx.desc.options)
    fields.add(option_arg_of(*option, ctx.names.scope_prefix));
  fields.write(stream, indent);
}

void generate_option_given(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments fields;
  given_field_gen_class given;
  for (const auto &option : ctx.desc.options) {
    given.var_name = var_name_of(*option);
    // Needs both conditions: a multiple option outside a group, or a single one inside it, leaves
    // this false.
    given.in_group_multiple = option->multiple && option->group_name.has_value();
    given.long_name = comment_text(text_of(option->long_name));
    fields.add(given);
  }
  fields.write_lines(stream, indent);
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
