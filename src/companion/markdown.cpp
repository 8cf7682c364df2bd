#include "companion/markdown.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "companion/reference.h"

namespace {

const char replacement_character[] = "\xEF\xBF\xBD";

// A block: its lines, without indentation or line feeds.
using block = std::vector<std::string>;

// Keeps the start of a line from opening a block: a list marker ("-", "+",
// or digits and "." or ")"), a setext underline ("=") or a heading, quote,
// code block or table, which markdown_escape already covers.  Leading
// blanks are dropped: they would indent the line into a code block.
std::string guard_line_start(const std::string &escaped) {
  std::string line = escaped.substr(std::min(escaped.find_first_not_of(' '), escaped.size()));
  if (line.empty()) return line;
  if (line[0] == '-' || line[0] == '+' || line[0] == '=') return "\\" + line;
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits > 0 && digits < line.size() && (line[digits] == '.' || line[digits] == ')'))
    line.insert(digits, "\\");
  return line;
}

// The lines of one paragraph, each guarded, joined by hard line breaks (a
// backslash at the end of every line but the last).
block paragraph_block(const std::vector<std::string> &lines) {
  block out;
  for (const std::string &line : lines) {
    std::string guarded = guard_line_start(markdown_escape(line));
    if (guarded.empty()) continue;
    if (!out.empty()) out.back() += "\\";
    out.push_back(std::move(guarded));
  }
  return out;
}

std::string render_spans(const span_line &spans) {
  std::string out;
  for (const span &piece : spans) switch (piece.kind) {
      case span_kind::text: out += markdown_escape(piece.text); break;
      case span_kind::name:
      case span_kind::value: out += markdown_code(piece.text); break;
      case span_kind::argument:
        if (!piece.text.empty()) out += "*" + markdown_escape(piece.text) + "*";
        break;
    }
  return out;
}

// Collects the blocks of the document, a blank line between two blocks.
class markdown_writer {
 public:
  void heading(int level, const std::string &escaped_title) {
    add({std::string(static_cast<std::size_t>(level), '#') +
         (escaped_title.empty() ? "" : " " + escaped_title)});
  }

  // Each paragraph of a text as a block of its own.
  void text(const text_paragraphs &paragraphs, const std::string &indent = "") {
    for (const auto &lines : paragraphs) add(paragraph_block(lines), indent);
  }

  void add(const block &lines, const std::string &indent = "") {
    if (lines.empty()) return;
    if (!out_.empty()) out_ += "\n";
    for (const std::string &line : lines) out_ += indent + line + "\n";
  }

  // A list item: the first line after "- ", the others indented to match,
  // all after `indent`.
  void item(const block &lines, const std::string &indent = "") {
    if (lines.empty()) return;
    if (!out_.empty()) out_ += "\n";
    out_ += indent + "- " + lines[0] + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i) out_ += indent + "  " + lines[i] + "\n";
  }

  void fenced(const std::vector<std::string> &lines) {
    std::size_t longest = 0;
    for (const std::string &line : lines) {
      std::size_t run = 0;
      for (char c : line) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    const std::string fence(std::max<std::size_t>(3, longest + 1), '`');
    block all{fence};
    all.insert(all.end(), lines.begin(), lines.end());
    all.push_back(fence);
    add(all);
  }

  std::string str() const { return out_; }

 private:
  std::string out_;
};

// The text of a code block line: control characters dropped, bytes that are
// not UTF-8 replaced.
std::string code_line(const std::string &text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    unsigned code_point = 0;
    if (!next_utf8(text, at, code_point))
      out += replacement_character;
    else if (code_point >= 0x20 && code_point != 0x7f)
      out += text.substr(start, at - start);
  }
  return out;
}

std::string usage_item_text(const usage_item &item) {
  std::string out = item.optional ? "[" : "";
  auto argument = [&](const char *before) {
    if (item.argument.empty()) return std::string();
    if (item.argument_optional) return "[" + std::string(before) + item.argument + "]";
    return before + item.argument;
  };
  if (!item.short_name.empty()) out += item.short_name + argument("") + "|";
  out += item.long_name + argument("=");
  if (item.optional) out += "]";
  return out;
}

// The synopsis lines of a description without commands: its usage text,
// else a line for the options of no mode and one for each mode.
std::vector<std::string> synopsis_lines(const synopsis &lines) {
  std::vector<std::string> code;
  for (const std::string &line : lines.explicit_lines) code.push_back(code_line(line));
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    std::string line = lines.program;
    for (const usage_item &item : lines.lines[i]) line += " " + usage_item_text(item);
    if (i == 0 && !lines.operands.empty()) line += " " + operands_usage(lines, lines.operands);
    code.push_back(code_line(line));
  }
  return code;
}

void write_synopsis(markdown_writer &doc, int level, const std::vector<std::string> &code) {
  doc.heading(level, "Synopsis");
  doc.fenced(code);
}

void write_heading_entry(markdown_writer &doc, const std::string &label,
                         const reference_entry &entry) {
  block out{"**" + markdown_escape(heading_label(label, entry.name)) + "**"};
  for (const auto &paragraph : paragraphs_of(entry.description))
    for (const std::string &line : paragraph) {
      std::string guarded = guard_line_start(markdown_escape(line));
      if (!guarded.empty()) out.push_back(std::move(guarded));
    }
  for (const span_line &rule : entry.rule) out.push_back(render_spans(rule));
  for (std::size_t i = 0; i + 1 < out.size(); ++i) out[i] += "\\";
  doc.item(out);
}

// The option's forms as code spans: "`-c`, `--long=WORD`".
std::string option_tag_text(const quillet_option &option) {
  const span_line tag = option_tag(option);
  // The tag starts with the short form and ", " when there is one.
  std::string long_form;
  for (std::size_t i = option.short_name ? 2 : 0; i < tag.size(); ++i) long_form += tag[i].text;
  std::string out;
  if (option.short_name) out = markdown_code(tag[0].text) + ", ";
  return out + markdown_code(long_form);
}

void write_option(markdown_writer &doc, const description &desc, const quillet_option &option,
                  const std::string &indent) {
  // The tag and the first paragraph of the description form the item's
  // first block; the further paragraphs, the details and the facts follow
  // as blocks indented into the item.  The item itself stands after
  // `indent`.
  const std::string inside = indent + "  ";
  const text_paragraphs description_text = paragraphs_of(option.description.value_or(""));
  block first{option_tag_text(option)};
  std::size_t next = 0;
  if (!description_text.empty()) {
    const block lines = paragraph_block(description_text[0]);
    if (!lines.empty()) {
      first[0] += "\\";
      first.insert(first.end(), lines.begin(), lines.end());
    }
    next = 1;
  }
  doc.item(first, indent);
  for (; next < description_text.size(); ++next)
    doc.add(paragraph_block(description_text[next]), inside);
  if (option.details) doc.text(paragraphs_of(*option.details), inside);
  block facts;
  for (const span_line &fact : option_facts(desc, option)) {
    if (!facts.empty()) facts.back() += "\\";
    facts.push_back(render_spans(fact));
  }
  doc.add(facts, inside);
}

// The description text under a heading of `level`, when there is one.
void write_description(markdown_writer &doc, int level, const description &desc) {
  if (!desc.description_text) return;
  const text_paragraphs paragraphs = paragraphs_of(*desc.description_text);
  if (paragraphs.empty()) return;
  doc.heading(level, "Description");
  doc.text(paragraphs);
}

// The options under a heading of `level`, their sections one level deeper.
// A group or mode is an item of the option list, its members and their
// texts a list nested in it.
void write_options(markdown_writer &doc, int level, const description &desc,
                   const reference_options &reference) {
  const std::vector<reference_entry> entries = build_entries(desc, reference);
  if (!entries.empty()) doc.heading(level, "Options");
  std::string indent;
  for (const reference_entry &entry : entries) switch (entry.kind) {
      case reference_entry::section:
        doc.heading(level + 1, markdown_escape(one_line(entry.name)));
        doc.text(paragraphs_of(entry.description));
        break;
      case reference_entry::group:
        write_heading_entry(doc, "Group", entry);
        indent = "  ";
        break;
      case reference_entry::mode:
        write_heading_entry(doc, "Mode", entry);
        indent = "  ";
        break;
      case reference_entry::end: indent.clear(); break;
      case reference_entry::text: doc.text(paragraphs_of(entry.free_text), indent); break;
      case reference_entry::option: write_option(doc, desc, *entry.item, indent); break;
    }
}

// The operands of an operands statement with a help text, under a heading
// of `level`: the word as the options' tags are, the text and the count.
void write_operands(markdown_writer &doc, int level, const description &desc) {
  const std::optional<operands_reference> operands = operands_reference_of(desc);
  if (!operands) return;
  doc.heading(level, "Operands");
  const text_paragraphs help = paragraphs_of(operands->help);
  block first{markdown_code(operands->word)};
  std::size_t next = 0;
  if (!help.empty()) {
    const block lines = paragraph_block(help[0]);
    if (!lines.empty()) {
      first[0] += "\\";
      first.insert(first.end(), lines.begin(), lines.end());
    }
    next = 1;
  }
  doc.item(first);
  for (; next < help.size(); ++next) doc.add(paragraph_block(help[next]), "  ");
  if (!operands->count_fact.empty())
    doc.add({guard_line_start(markdown_escape(operands->count_fact))}, "  ");
}

// The environment variables of the options listed, under a heading of
// `level`: the rule, then one item per variable.
void write_environment(markdown_writer &doc, int level, const description &desc,
                       const reference_options &reference) {
  const std::vector<const quillet_option *> readers = environment_readers(desc, reference);
  if (readers.empty()) return;
  doc.heading(level, "Environment");
  doc.add({render_spans(environment_rule())});
  for (const quillet_option *option : readers)
    doc.item({markdown_code(inline_text(*option->env)) + "\\",
              render_spans(environment_use(*option))});
}

// The program's synopsis: its usage text, else, for a program with
// commands, the one line its help shows (the command words are listed
// apart), else its options line by line.  A program with commands takes no
// operands of its own: its commands do.
std::vector<std::string> program_synopsis(const description &desc,
                                          const reference_options &reference) {
  const synopsis lines = build_synopsis(desc, reference);
  if (desc.commands.empty() || !lines.explicit_lines.empty()) return synopsis_lines(lines);
  return {code_line(lines.program + " [OPTIONS]... COMMAND [ARGS]...")};
}

// A command's synopsis: its usage text, else the line its help shows,
// "vcs commit [OPTIONS]...", with the operands' word when it takes them.
std::vector<std::string> command_synopsis(const std::string &program,
                                          const command_entry &command,
                                          const reference_options &reference) {
  const synopsis lines = build_synopsis(command.desc, reference);
  if (!lines.explicit_lines.empty()) return synopsis_lines(lines);
  std::string line = program + " " + command.name + " [OPTIONS]...";
  if (!lines.operands.empty()) line += " " + operands_usage(lines, lines.operands);
  return {code_line(line)};
}

// The list of the commands near the top, each with its help text, as the
// options are listed; a command line that may give none says so.
void write_command_list(markdown_writer &doc, const description &desc) {
  if (desc.commands.empty()) return;
  doc.heading(2, "Commands");
  if (desc.command_optional) doc.add({"The command may be left out."});
  for (const command_entry &command : desc.commands) {
    block item{markdown_code(command.name)};
    const block help = paragraph_block({one_line(command.help)});
    if (!help.empty()) {
      item[0] += "\\";
      item.insert(item.end(), help.begin(), help.end());
    }
    doc.item(item);
  }
}

// A command's section, laid out as the program's reference one level
// deeper: its name and help text as the heading, its purpose, synopsis,
// description and options.  The version is the program's alone.
void write_command(markdown_writer &doc, const std::string &program, const command_entry &command,
                   const reference_options &reference) {
  const std::string help = one_line(command.help);
  doc.heading(2, markdown_escape(program + " " + command.name) +
                     (help.empty() ? "" : ": " + markdown_escape(help)));
  const description &desc = command.desc;
  if (desc.purpose) doc.text(paragraphs_of(*desc.purpose));
  write_synopsis(doc, 3, command_synopsis(program, command, reference));
  write_description(doc, 3, desc);
  write_options(doc, 3, desc, reference);
  write_operands(doc, 3, desc);
  write_environment(doc, 3, desc, reference);
}

}  // namespace

std::string markdown_escape(const std::string &text) {
  static const char specials[] = "\\`*_[]<>&#|~$";
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    unsigned code_point = 0;
    if (!next_utf8(text, at, code_point)) {
      out += replacement_character;
    } else if (code_point < 0x20 || code_point == 0x7f) {
      // dropped
    } else {
      if (code_point < 0x80 && std::strchr(specials, static_cast<char>(code_point)))
        out += '\\';
      out += text.substr(start, at - start);
    }
  }
  return out;
}

std::string markdown_code(const std::string &text) {
  std::string content = code_line(text);
  std::size_t longest = 0, run = 0;
  for (char c : content) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const bool all_blank = content.find_first_not_of(' ') == std::string::npos;
  if (content.empty()) content = " ";
  // CommonMark strips one blank at each end when both ends have one, and a
  // backtick at either end would merge with the fence.
  else if (content.front() == '`' || content.back() == '`' ||
           (!all_blank && content.front() == ' ' && content.back() == ' '))
    content = " " + content + " ";
  const std::string fence(longest + 1, '`');
  return fence + content + fence;
}

std::string render_markdown(const description &desc, const markdown_options &options) {
  reference_options reference;
  reference.include_hidden = options.include_hidden;
  reference.operands = options.operands;
  const std::string name = program_name(desc);
  const std::string version = desc.version ? one_line(*desc.version) : std::string();

  markdown_writer doc;
  doc.heading(1, markdown_escape(name));
  if (desc.purpose) doc.text(paragraphs_of(*desc.purpose));
  write_synopsis(doc, 2, program_synopsis(desc, reference));
  write_description(doc, 2, desc);
  write_command_list(doc, desc);
  write_options(doc, 2, desc, reference);
  write_operands(doc, 2, desc);
  write_environment(doc, 2, desc, reference);

  const text_paragraphs version_text =
      desc.versiontext ? paragraphs_of(*desc.versiontext) : text_paragraphs();
  if (!version.empty() || !version_text.empty()) {
    doc.heading(2, "Version");
    if (!version.empty()) doc.add({guard_line_start(markdown_escape(name + " " + version))});
    doc.text(version_text);
  }
  // The commands follow the whole of the program's own reference, so that
  // no section of the program stands among theirs.
  for (const command_entry &command : desc.commands)
    write_command(doc, name, command, reference);
  return doc.str();
}
