#include "companion/pot.h"

#include <cstdio>
#include <map>
#include <vector>

#include "companion/page_date.h"
#include "companion/reference.h"
#include "skels/messages.h"

namespace {

// One msgid: where the description gives it and whether it is a format.
struct pot_entry {
  std::string msgid;
  std::vector<int> lines;
  bool format = false;
};

// The entries in the order their texts first appear; a text met again adds
// its line to the entry it already has.
class pot_entries {
 public:
  void add(const maybe_text &written, int line) {
    if (written) add_shown(shown_text(*written), line, false);
  }
  void add_shown(const std::string &text, int line, bool format) {
    if (text.empty()) return;  // gettext would return the catalogue's header
    auto found = index_.find(text);
    if (found == index_.end()) {
      found = index_.emplace(text, entries_.size()).first;
      entries_.push_back({text, {}, false});
    }
    pot_entry &entry = entries_[found->second];
    if (line > 0) entry.lines.push_back(line);
    entry.format = entry.format || format;
  }
  const std::vector<pot_entry> &entries() const { return entries_; }

 private:
  std::vector<pot_entry> entries_;
  std::map<std::string, std::size_t> index_;
};

// The texts of one description (the program's or a command's) in the order
// its help shows them.
void add_description(pot_entries &out, const description &desc) {
  out.add(desc.purpose, desc.lines.purpose);
  out.add(desc.usage, desc.lines.usage);
  out.add(desc.description_text, desc.lines.description);
  out.add(desc.versiontext, desc.lines.versiontext);
  // The automatic options come first; their help texts are fixed ones.
  const std::size_t automatic = desc.options.size() - desc.defined_options;
  const std::string *section = nullptr;
  for (std::size_t i = automatic; i < desc.options.size(); ++i) {
    const quillet_option &option = *desc.options[i];
    const int line = option.def_line;
    // A section's description is repeated on each of its options: the
    // first of them stands for the section.
    if (option.section && (!section || *section != *option.section)) {
      out.add(option.section, line);
      out.add(option.section_desc, line);
      section = &*option.section;
    }
    out.add(option.text_before, line);
    out.add(option.description, line);
    out.add(option.details, line);
    out.add(option.text_after, line);
  }
  for (const auto &group : desc.groups) out.add(group.second.desc, group.second.def_line);
  for (const auto &mode : desc.modes) out.add(mode.second.desc, mode.second.def_line);
  if (desc.operands) out.add(desc.operands->help, desc.operands->line);
  for (const command_entry &command : desc.commands) {
    out.add(command.help, command.line);
    add_description(out, command.desc);
  }
}

// One character of a PO string.
void po_char(std::string &out, char c) {
  switch (c) {
    case '\\': out += "\\\\"; break;
    case '"': out += "\\\""; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    case '\r': out += "\\r"; break;
    case '\a': out += "\\a"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\v': out += "\\v"; break;
    default:
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
        out += octal;
      } else {
        out += c;
      }
  }
}

std::string quoted(const std::string &text) {
  std::string out = "\"";
  for (char c : text) po_char(out, c);
  return out + '"';
}

std::string header(const description &desc, const pot_options &options) {
  std::string project = desc.package ? one_line(*desc.package) : program_name(desc);
  if (desc.version) project += ' ' + one_line(*desc.version);
  const std::string fields =
      "Project-Id-Version: " + project + "\n"
      "Report-Msgid-Bugs-To: \n"
      "POT-Creation-Date: " + options.creation_date + "\n"
      "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
      "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
      "Language-Team: LANGUAGE <LL@li.org>\n"
      "Language: \n"
      "MIME-Version: 1.0\n"
      "Content-Type: text/plain; charset=UTF-8\n"
      "Content-Transfer-Encoding: 8bit\n";
  return "# Translations of " + project + ".\n#\n#, fuzzy\n" + po_string("msgid", "") +
         po_string("msgstr", fields);
}

}  // namespace

std::string po_string(const std::string &keyword, const std::string &text) {
  const std::size_t feed = text.find('\n');
  if (feed == std::string::npos || feed + 1 == text.size())
    return keyword + ' ' + quoted(text) + '\n';
  std::string out = keyword + " \"\"\n";
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    out += quoted(text.substr(at, end - at)) + '\n';
    at = end;
  }
  return out;
}

std::string pot_date(std::time_t when) { return utc_text(when, "%Y-%m-%d %H:%M+0000"); }

std::optional<std::string> pot_date_of_epoch(const std::string &seconds) {
  // The same values name a day of a manual page.
  if (!page_date_of_epoch(seconds)) return std::nullopt;
  return pot_date(static_cast<std::time_t>(std::stoull(seconds)));
}

std::string render_pot(const description &desc, const pot_options &options) {
  pot_entries entries;
  add_description(entries, desc);
  for (const fixed_message &message : fixed_messages())
    entries.add_shown(message.text, 0, message.format);
  // A mark of the tool options' own, when it is none of the fixed texts.
  entries.add_shown(options.required_mark, 0, false);
  std::string out = header(desc, options);
  for (const pot_entry &entry : entries.entries()) {
    out += '\n';
    for (int line : entry.lines) out += "#: " + options.path + ':' + std::to_string(line) + '\n';
    if (entry.format) out += "#, c-format\n";
    out += po_string("msgid", entry.msgid) + "msgstr \"\"\n";
  }
  return out;
}
