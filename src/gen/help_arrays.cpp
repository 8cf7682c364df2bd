/*
 * Computes the help text in three views and writes each as an array in the generated source. The
 * views must be computed first, since the size and print functions only read them. has_details and
 * has_hidden decide which array holds the literal lines and which ones refer to it, so the size
 * functions and the print functions have to test these flags consistently.
 */
#include "gen/help_arrays.h"

#include "text/help_text.h"

// The views differ only in the two flags passed to the lambda; the other settings are shared,
// which lets lines of a shorter view be looked up in a longer one.
help_views compute_help_views(const description &desc, const generator_options &options) {
  const auto view = [&](bool show_hidden, bool show_details) {
    return generate_help_option_list(desc.options, desc.groups, desc.modes, options.strict_hidden,
                                     options.show_required, show_hidden, show_details);
  };
  help_views views;
  views.plain = view(false, false);
  views.full = view(true, false);
  views.detailed = view(true, true);
  return views;
}

help_views compute_help_views(const gen_context &ctx) {
  return compute_help_views(ctx.desc, ctx.options);
}

std::string help_array_size(const gen_context &ctx, const help_views &views) {
  // Either feature creates a longer array for the plain help to point into. With hidden options
  // but no details, this gives a size while full_help_array_size gives empty text, because the
  // full array then holds the literals itself.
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
  // With details present, the detailed array already holds the literals, so the full help is
  // mapped onto it. The longer view and the shorter one are passed first, then the shorter array's
  // name and the longer one's.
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
    // Details win when both features are present. The line list and the array name must switch
    // together, or the pointers would index a different array from the one searched.
    const bool from_detailed = ctx.feat.has_details;
    generate_help_option_print_from_lists(stream, indent,
                                          from_detailed ? views.detailed : views.full,
                                          views.plain, s + "_help",
                                          s + (from_detailed ? "_detailed_help" : "_full_help"));
  } else {
    generate_help_literal_array(stream, indent, views.plain);
  }
}
