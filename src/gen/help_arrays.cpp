/*
 * Computes the plain, full and detailed help views and writes them into the generated source in
 * two forms: arrays of finished strings, and a table of rows made of pieces for layout at run
 * time. Among the string arrays, the longest view in use is written as literals and the shorter
 * ones point into it by index. The array sizes are worked out apart from the arrays themselves, so
 * the entry counts on both sides must agree. compute_help_views comes first, as the other
 * help-line fillers read its result.
 */
#include "gen/help_arrays.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "skels/source/help_arrays.h"
#include "skels/source/help_layout.h"
#include "text/c_text.h"
#include "text/display_width.h"
#include "text/help_text.h"
#include "text/wrap.h"

namespace {

// Keeps one text per line in the same order, so a view's strings and its parts have equal length
// and matching indexes.
std::vector<std::string> laid_out_lines(const std::vector<help_line> &lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const help_line &line : lines) texts.push_back(laid_out(line));
  return texts;
}

// What tells two rows apart: everything the run-time layout reads.
std::string row_key(const help_line &line) {
  // Column 2 and indent 30 with a column that follows the lead give "2,30+". A field of help_line
  // that the run-time layout comes to read must be added here, or rows differing only in it would
  // be merged.
  std::string key = std::to_string(line.column) + ',' + std::to_string(line.indent) +
                    (line.column_follows_lead ? "+" : "-");
  const auto add = [&key](char part, const std::vector<help_piece> &pieces) {
    for (const help_piece &piece : pieces) {
      // The control characters mark where a piece or an argument starts. Without them the pieces
      // "ab", "c" and "a", "bc" could give the same key.
      key += '\x01';
      key += part;
      key += static_cast<char>('0' + static_cast<int>(piece.kind));
      key += piece.text;
      for (const std::string &arg : piece.args) key += '\x02' + arg;
    }
  };
  // The part letter keeps a piece in the lead apart from the same piece in the body or tail.
  add('l', line.lead);
  add('b', line.body);
  add('t', line.tail);
  return key;
}

// The row numbers of one array's entries, the terminator's (row 0) last,
// sixteen to a line.
std::string row_list(const std::vector<std::size_t> &rows) {
  std::string list;
  // Runs one step past the last row to add the terminator. Sixteen rows thus give seventeen
  // numbers, with the terminator alone on a second line, and an empty view gives just "0".
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    if (i > 0) list += i % 16 == 0 ? ",\n" : ", ";
    list += std::to_string(i < rows.size() ? rows[i] : 0);
  }
  return list;
}

// Pads to at least four digits: 0x41 becomes 0x0041, while 0x1F600 keeps its five. The cast
// matches the argument to %lX.
std::string hex(char32_t code_point) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04lX", static_cast<unsigned long>(code_point));
  return text;
}

}  // namespace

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

// Returns the number of entries including the terminator. With a long list A, B, C and a short
// list A, C, target 0 takes source 0, target 1 takes source 2, the terminator goes to 2 and the
// result is "3".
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
      // The index counts from the start of the long list, not from where the search began. Moving
      // on past the match lets a repeated line pair with its next occurrence instead of the same
      // one.
      entry.source_index = std::to_string(found - long_list.begin());
      source = found + 1;
    }
    entries.add(entry);
    ++target;
  }
  // The last line may have been stored as a literal, so the flag is cleared before the entry is
  // reused as terminator.
  entry.assign_line = false;
  entry.terminator = true;
  entry.target_index = std::to_string(target);
  entries.add(entry);
  entries.write(stream, indent);
  return std::to_string(target + 1);
}

// The extra one is the terminator. This has to stay equal to the count that
// generate_help_option_print_from_lists returns, since the array sizes are taken from here.
std::size_t mapped_help_entries(const std::vector<std::string> &short_list) {
  return short_list.size() + 1;
}

help_views compute_help_views(const description &desc, const generator_options &options) {
  const auto view = [&](bool show_hidden, bool show_details) {
    return help_view_lines(desc, options.strict_hidden, options.show_required, show_hidden,
                           show_details);
  };
  help_views views;
  views.plain_parts = view(false, false);
  views.full_parts = view(true, false);
  views.detailed_parts = view(true, true);
  views.plain = laid_out_lines(views.plain_parts);
  views.full = laid_out_lines(views.full_parts);
  views.detailed = laid_out_lines(views.detailed_parts);
  return views;
}

help_views compute_help_views(const gen_context &ctx) {
  return compute_help_views(ctx.desc, ctx.options);
}

// Empty when the plain help is written out as literals. The test mirrors the one in
// generate_help_option_print, so a size is given exactly when that array is filled from a longer
// one.
std::string help_array_size(const gen_context &ctx, const help_views &views) {
  if (!ctx.feat.has_details && !ctx.feat.has_hidden) return std::string();
  return std::to_string(mapped_help_entries(views.plain));
}

// Needs both features: details provide the longer array to point into, and hidden options make the
// full view one with an array of its own.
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
  // With details the detailed array holds the literals and this one points into it; otherwise
  // these are the literals that the plain help points into.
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

void generate_help_layout(std::ostream &stream, unsigned indent) {
  help_layout_gen_class layout;
  layout.last_column = std::to_string(wrap_last_column);
  std::size_t count = 0;
  // The call supplies `count` as well as the table, so it has to come before the loop.
  const display_width_range *ranges = display_width_ranges(count);
  width_range_gen_class entry;
  for (std::size_t i = 0; i < count; ++i) {
    entry.first = hex(ranges[i].first);
    entry.last = hex(ranges[i].last);
    entry.width = std::to_string(ranges[i].width);
    layout.width_ranges.add(entry);
  }
  layout.write(stream, indent);
}

// Rows for `texts` come first, numbered from 0 in their given order, and the help lines follow.
// The texts are not entered in `row_of`, so a help line equal to one of them still gets a row of
// its own.
void generate_help_rows(std::ostream &stream, unsigned indent, const gen_context &ctx,
                        const help_views &views, const std::vector<help_line> &texts,
                        bool package_macro) {
  help_rows_gen_class table;
  table.feat = ctx.feat;
  table.names = ctx.names;
  std::map<std::string, std::size_t> row_of;
  // Index of the next piece in the table. Every addition to table.pieces must be counted here, or
  // the `first` of all later rows would be off.
  std::size_t pieces = 0;
  const auto add_piece = [&](char role, const std::string &text) {
    help_piece_gen_class piece;
    piece.role = std::string(1, role);
    piece.text = literal_text(text);
    table.pieces.add(piece);
    ++pieces;
  };
  const auto add_row = [&](const help_line &line, bool after_macro) {
    help_row_gen_class row;
    // Taken before the row adds its pieces. If row 0 has three pieces and its end mark, they take
    // 0 to 3 and row 1 starts at 4.
    row.first = std::to_string(pieces);
    row.column = std::to_string(line.column);
    row.indent = std::to_string(line.indent);
    row.moves = line.column_follows_lead ? "1" : "0";
    table.rows.add(row);
    const auto translated = [](const help_piece &piece) {
      return piece.kind != help_piece::role::plain;
    };
    for (const help_piece &piece : line.lead) add_piece(translated(piece) ? 'L' : 'l', piece.text);
    if (after_macro) {
      // The package's name is the macro's, which the usage line holds
      // before its text, as the usage literal does.
      help_piece_gen_class piece;
      // Added without add_piece because the text is a macro's name and not string contents; hence
      // the count is raised by hand.
      piece.role = "l";
      piece.text = ctx.names.package_macro_name;
      piece.named = true;
      table.pieces.add(piece);
      ++pieces;
    }
    for (const help_piece &piece : line.body) {
      if (piece.kind == help_piece::role::format) {
        // The arguments follow their format directly and in order, each as a piece of its own.
        add_piece('f', piece.text);
        for (const std::string &arg : piece.args) add_piece('a', arg);
      } else {
        add_piece(translated(piece) ? 't' : 'w', piece.text);
      }
    }
    for (const help_piece &piece : line.tail) add_piece(translated(piece) ? 'R' : 'r', piece.text);
    // Each row closes with an end mark, so even a row without text takes up one piece.
    help_piece_gen_class end;
    end.last = true;
    table.pieces.add(end);
    ++pieces;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) add_row(texts[i], i == 0 && package_macro);
  std::size_t rows = texts.size();
  const auto rows_of = [&](const std::vector<help_line> &lines) {
    std::vector<std::size_t> numbers;
    for (const help_line &line : lines) {
      // emplace leaves an existing key alone and hands back its number, so a row is added only at
      // its first sighting. With two texts, lines X, Y, X become rows 2, 3, 2, listed as "2, 3, 2,
      // 0". `rows` must be raised after each new row to stay the next free number.
      const auto found = row_of.emplace(row_key(line), rows);
      if (found.second) {
        add_row(line, false);
        ++rows;
      }
      numbers.push_back(found.first->second);
    }
    return row_list(numbers);
  };
  // The views that have arrays of their own, the longest first.
  if (ctx.feat.has_details) table.detailed_help_line_rows = rows_of(views.detailed_parts);
  if (ctx.feat.has_hidden) table.full_help_line_rows = rows_of(views.full_parts);
  // The plain view is listed whatever the features are, and adds rows only for lines that the
  // longer views did not bring.
  table.help_line_rows = rows_of(views.plain_parts);
  table.write(stream, indent);
}
