#include "companion/man_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "companion/reference.h"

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
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    std::vector<std::string> items;
    for (const usage_item &item : lines.lines[i]) items.push_back(usage_item_text(item));
    if (i == 0 && !lines.operands.empty()) items.push_back("[" + italic(lines.operands) + "]...");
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

}  // namespace

std::string roff_escape(const std::string &text) { return escape(text, true); }

std::string render_man_page(const description &desc, const man_options &options) {
  reference_options reference;
  reference.include_hidden = options.include_hidden;
  reference.operands = options.operands;
  const std::string name = program_name(desc);
  const std::string version = desc.version ? one_line(*desc.version) : std::string();

  roff_writer page;
  page.comment("Made from the option description of " + roff_escape(name) +
               "; change that, not this page.");
  std::string source = options.source;
  if (source.empty()) source = version.empty() ? name : name + " " + version;
  std::string title = ".TH " + quoted_argument(upper_case(name)) + " " +
                      quoted_argument(options.section) + " " +
                      quoted_argument(options.date) +
                      " " + quoted_argument(source);
  if (!options.manual.empty()) title += " " + quoted_argument(options.manual);
  page.heading(title);

  page.heading(".SH NAME");
  const std::string purpose = desc.purpose ? one_line(*desc.purpose) : std::string();
  page.text(roff_escape(name) + (purpose.empty() ? "" : " \\- " + roff_escape(purpose)));

  write_synopsis(page, build_synopsis(desc, reference));

  if (desc.description_text) {
    const text_paragraphs block = paragraphs_of(*desc.description_text);
    if (!block.empty()) {
      page.heading(".SH DESCRIPTION");
      write_block(page, block, [&] { page.paragraph(); });
    }
  }

  const std::vector<reference_entry> entries = build_entries(desc, reference);
  if (!entries.empty()) page.heading(".SH OPTIONS");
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

  const text_paragraphs version_text =
      desc.versiontext ? paragraphs_of(*desc.versiontext) : text_paragraphs();
  if (!version.empty() || !version_text.empty()) {
    page.heading(".SH VERSION");
    if (!version.empty()) page.text(roff_escape(name + " " + version));
    page.paragraph();
    write_block(page, version_text, [&] { page.paragraph(); });
  }
  return page.str();
}
