#include "gen/help_arrays.h"

#include <algorithm>

#include "skels/source/help_arrays.h"
#include "text/c_text.h"
#include "text/help_text.h"

void generate_help_literal_array(std::ostream &stream, unsigned indent,
                                 const std::vector<std::string> &lines) {
  skel::fragments entries;
  print_help_string_gen_class entry;
  for (const std::string &line : lines) {
    entry.line = literal_text(line);
    entries.add(entry);
  }
  entries.write(stream, indent);
}

std::string generate_help_option_print_from_lists(std::ostream &stream, unsigned indent,
                                                  const std::vector<std::string> &long_list,
                                                  const std::vector<std::string> &short_list,
                                                  const std::string &target_array,
                                                  const std::string &source_array) {
  skel::fragments entries;
  print_help_string_gen_class entry;
  entry.assign_form = true;
  entry.target_array = target_array;
  entry.source_array = source_array;

  // Each line of the short list points at its first equal line further on
  // in the long list.  A line that the long list does not hold (a section
  // heading written differently in the two views) is stored as a literal,
  // and the search for the next line goes on from where it stood.
  std::size_t target = 0;
  auto source = long_list.begin();
  for (const std::string &line : short_list) {
    auto found = std::find(source, long_list.end(), line);
    entry.target_index = std::to_string(target);
    entry.assign_line = found == long_list.end();
    if (entry.assign_line) {
      entry.line = literal_text(line);
    } else {
      entry.source_index = std::to_string(found - long_list.begin());
      source = found + 1;
    }
    entries.add(entry);
    ++target;
  }
  entry.assign_line = false;
  entry.terminator = true;
  entry.target_index = std::to_string(target);
  entries.add(entry);
  entries.write(stream, indent);
  return std::to_string(target + 1);
}

std::size_t mapped_help_entries(const std::vector<std::string> &short_list) {
  return short_list.size() + 1;
}

help_views compute_help_views(const description &desc, const generator_options &options) {
  const auto view = [&](bool show_hidden, bool show_details) {
    return generate_help_view(desc, options.strict_hidden, options.show_required, show_hidden,
                              show_details);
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
