#include "gen/help_arrays.h"

#include "text/help_text.h"

namespace {

std::vector<std::string> view(const gen_context &ctx, bool show_hidden, bool show_details) {
  return generate_help_option_list(ctx.desc.options, ctx.desc.groups, ctx.desc.modes,
                                   ctx.options.strict_hidden, ctx.options.show_required,
                                   show_hidden, show_details);
}

}  // namespace

help_views compute_help_views(const gen_context &ctx) {
  help_views views;
  views.plain = view(ctx, false, false);
  views.full = view(ctx, true, false);
  views.detailed = view(ctx, true, true);
  return views;
}

std::string help_array_size(const gen_context &ctx, const help_views &views) {
  if (!ctx.feat.has_details && !ctx.feat.has_hidden) return std::string();
  return std::to_string(mapped_help_entries(views.plain));
}

std::string full_help_array_size(const gen_context &ctx, const help_views &views) {
  if (!ctx.feat.has_details || !ctx.feat.has_hidden) return std::string();
  return std::to_string(mapped_help_entries(views.full));
}

void generate_detailed_help_option_print(std::ostream &stream, unsigned indent,
                                         const help_views &views) {
  generate_help_literal_array(stream, indent, views.detailed);
}

void generate_full_help_option_print(std::ostream &stream, unsigned indent,
                                     const gen_context &ctx, const help_views &views) {
  if (ctx.feat.has_details) {
    const std::string &s = ctx.names.struct_name;
    generate_help_option_print_from_lists(stream, indent, views.detailed, views.full,
                                          s + "_full_help", s + "_detailed_help");
  } else {
    generate_help_literal_array(stream, indent, views.full);
  }
}

void generate_help_option_print(std::ostream &stream, unsigned indent, const gen_context &ctx,
                                const help_views &views) {
  if (ctx.feat.has_details || ctx.feat.has_hidden) {
    // The plain help points into the longest array that is written out.
    const std::string &s = ctx.names.struct_name;
    const bool from_detailed = ctx.feat.has_details;
    generate_help_option_print_from_lists(stream, indent,
                                          from_detailed ? views.detailed : views.full,
                                          views.plain, s + "_help",
                                          s + (from_detailed ? "_detailed_help" : "_full_help"));
  } else {
    generate_help_literal_array(stream, indent, views.plain);
  }
}
