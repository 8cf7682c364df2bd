#include "companion/man_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/reference.h"
#include "model/commands.h"

namespace {

// The text escaped for roff (see roff_escape); without `hyphen_as_minus`
// a hyphen-minus stays a hyphen.
std::string escape(const std::string &text, bool hyphen_as_minus) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      unsigned code_point = 0;
      if (!next_utf8(text, at, code_point)) {
        out += '?';
      } else if (code_point == 0xA0) {
        out += "\\~";
      } else {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\[u%04X]", code_point);
        out += buffer;
      }
      continue;
    }
    ++at;
    if (c == '\\')
      out += "\\e";
    else if (c == '-' && hyphen_as_minus)
      out += "\\-";
    else if (byte >= 0x20 && byte != 0x7f)
      out += c;
  }
  return out;
}

// Collects the lines of the page.  Paragraph macros and line breaks are only
// asked for; they are written when a text line follows and when they do
// something there, so the page holds no empty paragraph, no break at the
// start of a paragraph and no paragraph macro right after a heading (the
// formatters warn about each of them).
class roff_writer {
 public:
  // A heading macro with its argument on the same line (".SH NAME").
  void heading(const std::string &macro_line) {
    pending_ = nothing;
    out_ += macro_line + "\n";
    block_ = after_heading;
    text_in_block_ = false;
  }

  // A tagged paragraph: the tag line, then the body as text lines.  The
  // tag must stay one input line, so its blanks are unbreakable ones.
  void tagged(const std::string &escaped_tag) {
    pending_ = nothing;
    out_ += ".TP\n";
    std::string tag;
    for (char c : escaped_tag) tag += c == ' ' ? std::string("\\~") : std::string(1, c);
    put_line(tag);
    block_ = in_tagged;
    text_in_block_ = false;
  }

  // A new paragraph at the left margin.
  void paragraph() {
    if (block_ == after_heading && !text_in_block_) return;
    pending_ = new_paragraph;
  }

  // A new paragraph inside the body of a tagged paragraph.
  void indented_paragraph() {
    if (block_ == in_tagged && !text_in_block_) return;
    if (pending_ != new_paragraph) pending_ = new_indented;
  }

  // The next text line starts a new output line.
  void line_break() {
    if (text_in_block_ && pending_ == nothing) pending_ = new_line;
  }

  // One text line, already escaped; nothing for an empty line.
  void text(const std::string &escaped) {
    if (escaped.empty()) return;
    switch (pending_) {
      case new_paragraph:
        out_ += ".PP\n";
        block_ = in_paragraph;
        break;
      case new_indented:
        out_ += ".IP\n";
        block_ = in_paragraph;
        break;
      case new_line:
        out_ += ".br\n";
        break;
      case nothing:
        break;
    }
    pending_ = nothing;
    write_line(escaped);
    text_in_block_ = true;
  }

  // A macro that moves the left margin right (.RS) before the text line
  // that follows: a paragraph asked for starts first; the macro breaks the
  // line itself.
  void open_margin(const std::string &macro_line) {
    if (pending_ == new_paragraph || pending_ == new_indented) {
      out_ += pending_ == new_paragraph ? ".PP\n" : ".IP\n";
      block_ = in_paragraph;
    }
    pending_ = nothing;
    out_ += macro_line + "\n";
  }

  // Moves the left margin back to where the last open_margin found it
  // (.RE); a paragraph or line break asked for is dropped, as nothing
  // follows it at this margin.
  void close_margin() {
    pending_ = nothing;
    out_ += ".RE\n";
  }

  // A macro that starts or ends a block of its own (.SY, .YS).
  void block_macro(const std::string &macro_line) {
    pending_ = nothing;
    out_ += macro_line + "\n";
    block_ = in_paragraph;
    text_in_block_ = false;
  }

  void comment(const std::string &line) { out_ += ".\\\" " + line + "\n"; }

  // Lines of roff written as they are (a packager's text): whatever they
  // leave open is theirs, so the writer asks for nothing further.
  void verbatim(const std::vector<std::string> &lines) {
    pending_ = nothing;
    for (const std::string &line : lines) out_ += line + "\n";
    block_ = in_paragraph;
    text_in_block_ = true;
  }

  std::string str() const { return out_; }

 private:
  // Writes a text line, broken at blanks into input lines of at most 80
  // bytes where it can be (the formatter joins them again); a run of blanks
  // where the line is broken goes away.  Leading blanks are kept.
  void write_line(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    constexpr std::size_t width = 80;
    while (line.size() > width) {
      const std::size_t text_start = line.find_first_not_of(' ');
      std::size_t cut = line.rfind(' ', width);
      if (cut == std::string::npos || cut < text_start)
        cut = line.find(' ', std::max(width, text_start));
      if (cut == std::string::npos) break;
      std::size_t end = cut;
      while (line[end - 1] == ' ') --end;
      std::size_t next = cut;
      while (line[next] == ' ') ++next;
      put_line(line.substr(0, end));
      line.erase(0, next);
    }
    put_line(line);
  }

  // One input line: it must not start with a control character or a blank,
  // nor end with blanks.
  void put_line(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() && (line[0] == '.' || line[0] == '\'' || line[0] == ' '))
      line.insert(0, "\\&");
    out_ += line + "\n";
  }

  enum { nothing, new_line, new_paragraph, new_indented } pending_ = nothing;
  enum { at_start, after_heading, in_tagged, in_paragraph } block_ = at_start;
  bool text_in_block_ = false;
  std::string out_;
};

std::string bold(const std::string &text) { return "\\fB" + roff_escape(text) + "\\fR"; }
std::string italic(const std::string &text) { return "\\fI" + roff_escape(text) + "\\fR"; }

std::string render_spans(const span_line &spans) {
  std::string out;
  for (const span &piece : spans) switch (piece.kind) {
      case span_kind::text: out += roff_escape(piece.text); break;
      case span_kind::name:
      case span_kind::value: out += bold(piece.text); break;
      case span_kind::argument: out += italic(piece.text); break;
    }
  return out;
}

// A macro argument in double quotes; a quote inside is written as \(dq.
// The arguments of .TH keep their hyphens: the formatters read the date.
std::string quoted_argument(const std::string &text, bool hyphen_as_minus = false) {
  std::string out = "\"";
  for (char c : escape(text, hyphen_as_minus)) {
    if (c == '"')
      out += "\\(dq";
    else
      out += c;
  }
  return out + "\"";
}

// The most ens a line's leading blanks move it right, so that a line keeps
// room on the page whatever its blanks.
constexpr std::size_t deepest_margin = 20;

// Paragraphs of a text: `paragraph` separates them, a break the lines.  A
// line that starts with blanks (kept a line of its own by paragraphs_of)
// is set that many ens further right with .RS (deepest_margin at most), so
// that where it wraps it goes on at its own margin; in the body of a tagged
// paragraph (`in_body`) the margin first moves to the body's, which .RS
// alone would leave.
template <class Paragraph>
void write_block(roff_writer &page, const text_paragraphs &block, Paragraph paragraph,
                 bool in_body = false) {
  bool first = true;
  for (const auto &lines : block) {
    if (!first) paragraph();
    first = false;
    std::size_t margin = 0;
    bool body_margin = false;
    bool first_line = true;
    for (const std::string &line : lines) {
      const std::size_t blanks = std::min(line.find_first_not_of(' '), line.size());
      const std::size_t indent = std::min(blanks, deepest_margin);
      if (indent != margin) {
        if (margin > 0) page.close_margin();
        if (indent > 0) {
          if (in_body && !body_margin) page.open_margin(".RS");
          body_margin = body_margin || in_body;
          page.open_margin(".RS " + std::to_string(indent) + "n");
        }
        margin = indent;
      } else if (!first_line) {
        page.line_break();
      }
      first_line = false;
      page.text(roff_escape(line.substr(blanks)));
    }
    if (margin > 0) page.close_margin();
    if (body_margin) page.close_margin();
  }
}

std::string usage_item_text(const usage_item &item) {
  std::string out = item.optional ? "[" : "";
  auto argument = [&](const char *before) {
    if (item.argument.empty()) return std::string();
    if (item.argument_optional) return "[" + std::string(before) + italic(item.argument) + "]";
    return before + italic(item.argument);
  };
  if (!item.short_name.empty()) out += bold(item.short_name) + argument("") + "|";
  out += bold(item.long_name) + argument("=");
  if (item.optional) out += "]";
  return out;
}

// One synopsis line: the program name in a .SY block (set in bold with a
// hanging indent), then the rest of the line.
void write_synopsis_line(roff_writer &page, const std::string &program,
                         const std::vector<std::string> &escaped_items) {
  page.block_macro(".SY " + quoted_argument(program, true));
  for (const std::string &item : escaped_items) page.text(item);
  page.block_macro(".YS");
}

void write_synopsis(roff_writer &page, const synopsis &lines) {
  page.heading(".SH SYNOPSIS");
  const std::string &name = lines.program;
  for (const std::string &line : lines.explicit_lines) {
    // A usage line that starts with the program name is set like a built one.
    if (line.compare(0, name.size(), name) == 0 &&
        (line.size() == name.size() || line[name.size()] == ' ')) {
      const std::size_t rest = line.find_first_not_of(' ', name.size());
      write_synopsis_line(page, name,
                          {rest == std::string::npos ? "" : roff_escape(line.substr(rest))});
    } else {
      page.line_break();
      page.text(roff_escape(line));
    }
  }
  // The words that end the first line: operands, or a command and its
  // arguments.
  std::vector<std::string> last;
  if (!lines.operands.empty()) last.push_back(operands_usage(lines, italic(lines.operands)));
  if (!lines.command.empty())
    last.push_back(italic(lines.command) + " [" + italic(lines.command_arguments) + "]...");
  if (!lines.options_word.empty()) {
    std::vector<std::string> items{"[" + italic(lines.options_word) + "]..."};
    items.insert(items.end(), last.begin(), last.end());
    write_synopsis_line(page, name, items);
  }
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    std::vector<std::string> items;
    for (const usage_item &item : lines.lines[i]) items.push_back(usage_item_text(item));
    if (i == 0) items.insert(items.end(), last.begin(), last.end());
    write_synopsis_line(page, name, items);
  }
}

const char *const block_indent = ".RS 4n";

void write_heading_entry(roff_writer &page, const std::string &label,
                         const reference_entry &entry) {
  page.paragraph();
  page.text(bold(heading_label(label, entry.name)));
  for (const auto &lines : paragraphs_of(entry.description))
    for (const std::string &line : lines) {
      page.line_break();
      page.text(roff_escape(line));
    }
  for (const span_line &rule : entry.rule) {
    page.line_break();
    page.text(render_spans(rule));
  }
}

void write_option(roff_writer &page, const description &desc, const quillet_option &option) {
  page.tagged(render_spans(option_tag(option)));
  auto indented = [&] { page.indented_paragraph(); };
  write_block(page, paragraphs_of(option.description.value_or("")), indented, true);
  if (option.details) {
    page.indented_paragraph();
    write_block(page, paragraphs_of(*option.details), indented, true);
  }
  page.indented_paragraph();
  for (const span_line &fact : option_facts(desc, option)) {
    page.line_break();
    page.text(render_spans(fact));
  }
}

// The page title in capitals, as the formatters expect: ASCII and Latin-1
// letters are raised, other characters kept.
std::string upper_case(const std::string &text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    unsigned code_point = 0;
    const bool valid = next_utf8(text, at, code_point);
    if (valid && code_point >= 'a' && code_point <= 'z') {
      out += static_cast<char>(code_point - 'a' + 'A');
    } else if (valid && code_point >= 0xE0 && code_point <= 0xFE && code_point != 0xF7) {
      code_point -= 0x20;  // two bytes, like the lower-case letter
      out += static_cast<char>(0xC0 | (code_point >> 6));
      out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
      out += text.substr(start, at - start);
    }
  }
  return out;
}

// The options reference: the entries in order, each set as the page sets
// it.
void write_options(roff_writer &page, const description &desc,
                   const std::vector<reference_entry> &entries) {
  for (const reference_entry &entry : entries) switch (entry.kind) {
      case reference_entry::section:
        page.heading(".SS " + quoted_argument(one_line(entry.name), true));
        write_block(page, paragraphs_of(entry.description), [&] { page.paragraph(); });
        break;
      // The members of a group or mode stand indented under its heading.
      case reference_entry::group:
        write_heading_entry(page, "Group", entry);
        page.open_margin(block_indent);
        break;
      case reference_entry::mode:
        write_heading_entry(page, "Mode", entry);
        page.open_margin(block_indent);
        break;
      case reference_entry::end: page.close_margin(); break;
      case reference_entry::text:
        page.paragraph();
        write_block(page, paragraphs_of(entry.free_text), [&] { page.paragraph(); });
        break;
      case reference_entry::option: write_option(page, desc, *entry.item); break;
    }
}

// The sections of the include file, by where they stand on the page.
class included_sections {
 public:
  included_sections(roff_writer &page, const man_include &include)
      : page_(page), include_(include) {}

  // The included text of a section the page may write itself: after the
  // page's own text when `written` (its heading is out), else under a
  // heading of its own.  After the page's text, a text that starts with a
  // text line is a paragraph of its own; one that starts with a macro
  // starts as that macro says, and in SEE ALSO the names simply go on.
  void add(const std::string &name, bool written = false) {
    placed_.push_back(name);
    const std::vector<std::string> *lines = include_.lines_of(name);
    if (!lines || lines->empty()) return;
    if (!written) page_.heading(".SH " + roff_escape(name));
    const char first = lines->front().empty() ? ' ' : lines->front()[0];
    if (written && name != "SEE ALSO" && first != '.' && first != '\'') page_.verbatim({".PP"});
    page_.verbatim(*lines);
  }

  bool has(const std::string &name) const {
    const std::vector<std::string> *lines = include_.lines_of(name);
    return lines && !lines->empty();
  }

  // The sections whose names the page does not place, in the include
  // file's order.
  void add_others() {
    for (const man_include_section &section : include_.sections)
      if (!placed(section.name) && !is_tail(section.name)) add(section.name);
  }

  // The sections of the end of a page, in their usual order; SEE ALSO
  // (last) goes through add, since a command's page writes it.
  void add_tail() {
    for (const char *name : tail) add(name);
  }

 private:
  static constexpr const char *tail[] = {"NOTES",  "BUGS",           "EXAMPLES",
                                         "AUTHORS", "REPORTING BUGS", "COPYRIGHT"};
  bool placed(const std::string &name) const {
    return std::find(placed_.begin(), placed_.end(), name) != placed_.end();
  }
  static bool is_tail(const std::string &name) {
    return name == "SEE ALSO" ||
           std::find(std::begin(tail), std::end(tail), name) != std::end(tail);
  }

  roff_writer &page_;
  const man_include &include_;
  std::vector<std::string> placed_;
};

// The long options of these names in bold, joined by commas and a last "or".
std::string option_list_text(const std::vector<std::string> &names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
    out += bold("--" + names[i]);
  }
  return out;
}

// The statuses the generated parser ends the program with: 0 after the
// help and version options it answers, 1 (EXIT_FAILURE) for a command line
// it refuses.  Whether the section is written at all is the caller's.
void write_exit_status(roff_writer &page, const description &desc, const parser_exits &exits) {
  page.heading(".SH EXIT STATUS");
  std::vector<std::string> answered;
  for (const auto &option : desc.options) {
    if (option->def_line != 0 || !option->long_name) continue;  // not an automatic one
    const std::string &name = *option->long_name;
    const bool help = name == "help" || name == "detailed-help" || name == "full-help";
    if ((help && exits.help) || (name == "version" && exits.version)) answered.push_back(name);
  }
  page.tagged(bold("0"));
  if (answered.empty())
    page.text("Success.");
  else
    page.text("Success; also after " + option_list_text(answered) +
              (answered.size() == 1 ? ", which prints its text and ends the program."
                                    : ", which print their text and end the program."));
  if (exits.errors) {
    page.tagged(bold("1"));
    page.text("The command line was refused; the message on standard error says why.");
  }
}

// The ENVIRONMENT section, when some option listed reads a variable: the
// rule, then each variable with what it does.  True when it is written.
bool write_environment(roff_writer &page, const description &desc,
                       const reference_options &reference) {
  const std::vector<const quillet_option *> readers = environment_readers(desc, reference);
  if (readers.empty()) return false;
  page.heading(".SH ENVIRONMENT");
  page.text(render_spans(environment_rule()));
  for (const quillet_option *option : readers) {
    page.tagged(bold(inline_text(*option->env)));
    page.text(render_spans(environment_use(*option)));
  }
  return true;
}

// The COMMANDS section: each command, its help text and its page.
void write_commands(roff_writer &page, const description &desc, const std::string &section) {
  page.heading(".SH COMMANDS");
  if (desc.command_optional) page.text("The command may be left out.");
  for (const command_entry &command : desc.commands) {
    page.tagged(bold(one_line(command.name)));
    page.text(roff_escape(one_line(command.help)));
    page.line_break();
    page.text("See " + bold(command_page_name(desc, command)) + "(" + roff_escape(section) +
              ").");
  }
}

// The OPERANDS section of an operands statement with a help text: the
// word, the text and the count allowed; false when there is none.
bool write_operands(roff_writer &page, const description &desc) {
  const std::optional<operands_reference> operands = operands_reference_of(desc);
  if (!operands) return false;
  page.heading(".SH OPERANDS");
  page.tagged(italic(operands->word));
  auto indented = [&] { page.indented_paragraph(); };
  write_block(page, paragraphs_of(operands->help), indented, true);
  if (!operands->count_fact.empty()) {
    page.indented_paragraph();
    page.text(roff_escape(operands->count_fact));
  }
  return true;
}

// The .TH line and the comment before it.
void write_title(roff_writer &page, const std::string &program, const std::string &title,
                 const std::string &version, const man_options &options) {
  page.comment("Made from the option description of " + roff_escape(program) +
               "; change that, not this page.");
  std::string source = options.source;
  if (source.empty()) source = version.empty() ? program : program + " " + version;
  std::string line = ".TH " + quoted_argument(upper_case(title)) + " " +
                     quoted_argument(options.section) + " " + quoted_argument(options.date) +
                     " " + quoted_argument(source);
  if (!options.manual.empty()) line += " " + quoted_argument(options.manual);
  page.heading(line);
}

void write_name(roff_writer &page, const std::string &title, const std::string &summary) {
  page.heading(".SH NAME");
  page.text(roff_escape(title) + (summary.empty() ? "" : " \\- " + roff_escape(summary)));
}

// The text given with --name: one line, its blanks single.
std::string name_text(const std::string &given) {
  std::string out;
  for (char c : given) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The DESCRIPTION section: `texts` one after the other as paragraphs.
void write_description(roff_writer &page, included_sections &included,
                       const std::vector<const maybe_text *> &texts) {
  bool written = false;
  for (const maybe_text *text : texts) {
    if (!*text) continue;
    const text_paragraphs block = paragraphs_of(**text);
    if (block.empty()) continue;
    if (!written) page.heading(".SH DESCRIPTION");
    page.paragraph();
    write_block(page, block, [&] { page.paragraph(); });
    written = true;
  }
  included.add("DESCRIPTION", written);
}

std::string program_page(const description &desc, const man_options &options,
                         const reference_options &reference) {
  const std::string name = program_name(desc);
  const std::string version = desc.version ? one_line(*desc.version) : std::string();
  roff_writer page;
  included_sections included(page, options.include);
  write_title(page, name, name, version, options);
  write_name(page, name,
             options.name.empty() ? (desc.purpose ? one_line(*desc.purpose) : std::string())
                                  : name_text(options.name));

  write_synopsis(page, build_synopsis(desc, reference));
  included.add("SYNOPSIS", true);
  write_description(page, included, {&desc.description_text});

  if (!desc.commands.empty()) write_commands(page, desc, options.section);
  included.add("COMMANDS", !desc.commands.empty());

  const std::vector<reference_entry> entries = build_entries(desc, reference);
  if (!entries.empty()) page.heading(".SH OPTIONS");
  write_options(page, desc, entries);
  included.add("OPTIONS", !entries.empty());
  included.add("OPERANDS", write_operands(page, desc));

  if (options.exit_status) write_exit_status(page, desc, options.exits);
  included.add("EXIT STATUS", options.exit_status);
  included.add("ENVIRONMENT", write_environment(page, desc, reference));
  included.add("FILES");

  const text_paragraphs version_text =
      desc.versiontext ? paragraphs_of(*desc.versiontext) : text_paragraphs();
  const bool versioned = !version.empty() || !version_text.empty();
  if (versioned) {
    page.heading(".SH VERSION");
    if (!version.empty()) page.text(roff_escape(name + " " + version));
    page.paragraph();
    write_block(page, version_text, [&] { page.paragraph(); });
  }
  included.add("VERSION", versioned);
  included.add_others();
  included.add_tail();
  included.add("SEE ALSO");
  return page.str();
}

std::string command_page(const description &desc, const command_entry &command,
                         const man_options &options, const reference_options &reference) {
  const std::string program = program_name(desc);
  const std::string title = command_page_name(desc, command);
  roff_writer page;
  included_sections included(page, options.include);
  write_title(page, program, title, desc.version ? one_line(*desc.version) : std::string(),
              options);
  write_name(page, title, options.name.empty() ? one_line(command.help) : name_text(options.name));

  write_synopsis(page, build_command_synopsis(desc, command, reference));
  included.add("SYNOPSIS", true);
  write_description(page, included, {&command.desc.purpose, &command.desc.description_text});
  included.add("COMMANDS");

  const std::vector<reference_entry> entries = build_entries(command.desc, reference);
  if (!entries.empty()) page.heading(".SH OPTIONS");
  write_options(page, command.desc, entries);
  included.add("OPTIONS", !entries.empty());
  included.add("OPERANDS", write_operands(page, command.desc));

  if (options.exit_status) write_exit_status(page, command.desc, options.exits);
  included.add("EXIT STATUS", options.exit_status);
  included.add("ENVIRONMENT", write_environment(page, command.desc, reference));
  included.add("FILES");
  included.add("VERSION");
  included.add_others();
  included.add_tail();

  page.heading(".SH SEE ALSO");
  page.text(bold(program) + "(" + roff_escape(options.section) + ")" +
            (included.has("SEE ALSO") ? "," : ""));
  included.add("SEE ALSO", true);
  return page.str();
}

}  // namespace

std::string roff_escape(const std::string &text) { return escape(text, true); }

std::string render_man_page(const description &desc, const man_options &options) {
  reference_options reference;
  reference.include_hidden = options.include_hidden;
  reference.operands = options.operands;
  if (options.command.empty()) return program_page(desc, options, reference);
  const command_entry *command = find_command(desc, options.command);
  if (!command) throw std::invalid_argument(man_command_problem(desc, options.command));
  return command_page(desc, *command, options, reference);
}

std::string man_command_problem(const description &desc, const std::string &name) {
  if (find_command(desc, name)) return {};
  if (desc.commands.empty()) return "the description has no commands, so no command '" + name + "'";
  std::string known;
  for (const command_entry &command : desc.commands)
    known += (known.empty() ? "" : ", ") + command.name;
  return "the description has no command '" + name + "' (its commands: " + known + ")";
}
