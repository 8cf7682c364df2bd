// The lists of skels/code_names against what the templates write: files
// generated from a description that uses every kind of option, groups,
// modes and every tool option that adds code are lexed, and each macro,
// file-scope name, tag, structure member and local of the parse function
// must be a fixed name of its scope, a name that a list makes from the
// parser name, the structure name or the description, a keyword, or a C
// library name of the lists.  A template that writes a name the checks do
// not know of fails here, before a tool option or a description can give
// the same name and break the generated code.
#include "skels/code_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gen/generator.h"
#include "gen/name_check.h"
#include "model/c_names.h"
#include "model/commands.h"
#include "model/finalise.h"
#include "model/option_facts.h"
#include "reader/read_description.h"
#include "text/names.h"

namespace {

// --- a small C lexer -------------------------------------------------------

struct token {
  enum kind_t { identifier, literal, punctuator } kind;
  std::string text;
  int line;
};

struct lexed_file {
  std::vector<token> tokens;
  std::vector<token> defines;  // the names of the #define lines
};

bool starts_identifier(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool in_identifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments, string and character literals and preprocessor lines (but the
// name of a #define) are skipped; numbers become literals, every other
// character a punctuator of its own.
lexed_file lex(const std::string &text) {
  lexed_file out;
  int line = 1;
  bool line_start = true;
  std::size_t i = 0;
  auto skip_to = [&](std::size_t end) {
    for (; i < end && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
      line_start = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      skip_to(end == std::string::npos ? text.size() : end + 2);
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
    } else if (c == '#' && line_start) {
      std::size_t end = i;
      while ((end = text.find('\n', end)) != std::string::npos && text[end - 1] == '\\') ++end;
      const std::string directive = text.substr(i + 1, end - i - 1);
      std::size_t p = directive.find_first_not_of(" \t");
      if (p != std::string::npos && directive.compare(p, 6, "define") == 0) {
        p = directive.find_first_not_of(" \t", p + 6);
        std::size_t q = p;
        while (q < directive.size() && in_identifier(directive[q])) ++q;
        out.defines.push_back({token::identifier, directive.substr(p, q - p), line});
      }
      skip_to(end);
    } else if (c == '"' || c == '\'') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      out.tokens.push_back({token::literal, text.substr(i, end + 1 - i), line});
      skip_to(end + 1);
      line_start = false;
    } else if (in_identifier(c)) {
      std::size_t end = i;
      while (end < text.size() && (in_identifier(text[end]) || text[end] == '.')) {
        if (text[end] == '.' && starts_identifier(c)) break;
        ++end;
      }
      out.tokens.push_back({starts_identifier(c) ? token::identifier : token::literal,
                            text.substr(i, end - i), line});
      i = end;
      line_start = false;
    } else {
      out.tokens.push_back({token::punctuator, std::string(1, c), line});
      ++i;
      line_start = false;
    }
  }
  return out;
}

// --- what the lexed files declare -------------------------------------------

// A name the files give, with its scope; `used` stands for a name that
// is only referred to where a declaration is read (a type, a macro in an
// initialiser), which may come from any list.
struct found_name {
  std::string name;
  c_scope scope;
  bool used;
  int line;
};

bool is(const token &t, const char *text) { return t.kind != token::literal && t.text == text; }

// A keyword of C, or a name of the implementation's own (two underscores
// first, as __attribute__), which no description can give.
bool is_keyword(const std::string &name) {
  return is_c_keyword(name) || name.compare(0, 2, "__") == 0;
}

bool is_tag_keyword(const token &t) {
  return is(t, "struct") || is(t, "union") || is(t, "enum");
}

bool starts_declaration(const token &t) {
  static const std::set<std::string> specifiers = {
      "int",   "char",   "short",  "long",  "unsigned", "signed", "float", "double",
      "const", "static", "struct", "union", "enum",     "void",   "volatile", "FILE"};
  return t.kind == token::identifier && specifiers.count(t.text) != 0;
}

// The argument structures and the parse functions of the file's parsers:
// the program's, and each command's.
struct parser_names {
  std::set<std::string> structures;
  std::set<std::string> parse_functions;
};

class declaration_reader {
 public:
  declaration_reader(const std::vector<token> &tokens, const parser_names &parsers)
      : t_(tokens), parsers_(parsers) {}

  std::vector<found_name> read() {
    file_scope(0, t_.size());
    return found_;
  }
  // The parse functions whose locals were read.
  const std::set<std::string> &read_parse_functions() const { return read_parse_functions_; }

 private:
  const std::vector<token> &t_;
  const parser_names &parsers_;
  std::vector<found_name> found_;
  std::set<std::string> read_parse_functions_;

  void add(std::size_t at, c_scope scope, bool used = false) {
    found_.push_back({t_[at].text, scope, used, t_[at].line});
  }
  bool next_is(std::size_t at, const char *any_of) const {
    return at + 1 < t_.size() && t_[at + 1].kind == token::punctuator &&
           std::string(any_of).find(t_[at + 1].text) != std::string::npos;
  }
  // The index after the bracket that closes the one at `open`.
  std::size_t closing(std::size_t open) const {
    int depth = 0;
    for (std::size_t k = open; k < t_.size(); ++k) {
      if (is(t_[k], "(") || is(t_[k], "[") || is(t_[k], "{")) ++depth;
      if ((is(t_[k], ")") || is(t_[k], "]") || is(t_[k], "}")) && --depth == 0) return k + 1;
    }
    ADD_FAILURE() << "unbalanced bracket from line " << t_[open].line;
    return t_.size();
  }
  // Every identifier in [from, to) is a name referred to.
  void uses(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
      if (t_[k].kind == token::identifier) add(k, c_scope::file, true);
  }

  void file_scope(std::size_t from, std::size_t to) {
    bool initialiser = false;  // after "=" of a declarator, up to its "," or ";"
    std::size_t function_name = 0, parameters = 0;
    for (std::size_t k = from; k < to; ++k) {
      const token &tok = t_[k];
      if (is(tok, "extern") && k + 2 < to && t_[k + 1].kind == token::literal &&
          is(t_[k + 2], "{")) {
        const std::size_t end = closing(k + 2);
        file_scope(k + 3, end - 1);  // extern "C" { ... }: still file scope
        k = end - 1;
      } else if (is(tok, "(")) {
        if (k > from && t_[k - 1].kind == token::identifier) function_name = k - 1;
        parameters = k;
        k = closing(k) - 1;  // parameter lists: only the parse function's are read
      } else if (is(tok, "{")) {
        const std::size_t end = closing(k);
        if (initialiser) {
          uses(k, end);
        } else if (k > from && is(t_[k - 1], ")")) {
          if (parsers_.parse_functions.count(t_[function_name].text) != 0) {
            read_parse_functions_.insert(t_[function_name].text);
            parse_function(parameters, k, end);
          }
        } else {
          std::size_t keyword = k - 1;
          if (t_[keyword].kind == token::identifier && !is_tag_keyword(t_[keyword])) --keyword;
          const bool named = keyword + 1 < k;
          if (is(t_[keyword], "enum")) {
            enumeration(k + 1, end - 1);
          } else {
            const bool arguments =
                named && parsers_.structures.count(t_[keyword + 1].text) != 0;
            members(k + 1, end - 1, arguments ? c_scope::member : c_scope::other_member);
          }
        }
        k = end - 1;
      } else if (is(tok, "=")) {
        initialiser = true;
      } else if (is(tok, ";") || is(tok, ",")) {
        initialiser = false;
      } else if (tok.kind == token::identifier) {
        if (k > from && is_tag_keyword(t_[k - 1])) {
          add(k, c_scope::tag);
        } else if (initialiser || is_keyword(tok.text)) {
          if (!is_keyword(tok.text)) add(k, c_scope::file, true);
        } else {
          add(k, c_scope::file, !next_is(k, "(;,[="));
        }
      }
    }
  }

  void enumeration(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
      if (t_[k].kind != token::identifier) continue;
      const bool enumerator =
          (k == from || is(t_[k - 1], ",")) && (k + 1 == to || next_is(k, ",="));
      add(k, c_scope::file, !enumerator);
    }
  }

  void members(std::size_t from, std::size_t to, c_scope scope) {
    for (std::size_t k = from; k < to; ++k) {
      if (t_[k].kind != token::identifier || is_keyword(t_[k].text)) continue;
      if (k > from && is_tag_keyword(t_[k - 1]))
        add(k, c_scope::tag, true);
      else if (next_is(k, ";,[:"))
        add(k, scope);
      else
        add(k, c_scope::file, true);
    }
  }

  // The parameters (the last identifier of each) and every local that a
  // declaration of the body declares, in nested blocks too.
  void parse_function(std::size_t parameters, std::size_t body, std::size_t end) {
    const std::size_t close = closing(parameters) - 1;
    std::size_t last = 0;
    for (std::size_t k = parameters + 1; k <= close; ++k) {
      if (t_[k].kind == token::identifier) last = k;
      if ((is(t_[k], ",") || k == close) && last) add(last, c_scope::parse_local);
    }
    for (std::size_t k = body + 1; k < end; ++k) {
      const bool statement_start =
          is(t_[k - 1], "{") || is(t_[k - 1], ";") || is(t_[k - 1], "}") || is(t_[k - 1], ":");
      if (statement_start && starts_declaration(t_[k])) k = declaration(k, end);
    }
  }

  // Reads the declaration at `k` up to its ";"; returns the index of the ";".
  std::size_t declaration(std::size_t k, std::size_t end) {
    bool initialiser = false;
    for (; k < end && !is(t_[k], ";"); ++k) {
      if (is(t_[k], "(") || is(t_[k], "[") || is(t_[k], "{")) {
        k = closing(k) - 1;
      } else if (is(t_[k], "=")) {
        initialiser = true;
      } else if (is(t_[k], ",")) {
        initialiser = false;
      } else if (!initialiser && t_[k].kind == token::identifier && !is_tag_keyword(t_[k - 1]) &&
                 !is_keyword(t_[k].text) && next_is(k, "=;,[")) {
        add(k, c_scope::parse_local);
      }
    }
    return k;
  }
};

// --- what the lists allow ----------------------------------------------------

using name_sets = std::map<c_scope, std::set<std::string>>;

void add_made(name_sets &sets, const std::vector<made_name> &list, const name_parts &parts) {
  for (const made_name &made : list) sets[made.scope].insert(make_name(made.pattern, parts));
}

// The names the lists make from one parser's description and parts.
void add_parser_names(name_sets &sets, const description &desc, name_parts parts) {
  add_made(sets, tool_made_names(), parts);
  for (const auto &option : desc.options) {
    parts.var = var_name_of(*option);
    add_made(sets, option_made_names(), parts);
    if (option->accepted_values)
      for (const std::string &value : option->accepted_values->values())
        sets[c_scope::file].insert(enumerator_of(*option, value, parts.scope));
  }
  for (const auto &group : desc.groups) {
    parts.group = canonize_name(group.first);
    add_made(sets, group_made_names(), parts);
  }
  for (const auto &mode : desc.modes) {
    parts.mode = canonize_name(mode.first);
    add_made(sets, mode_made_names(), parts);
  }
}

// Every name the lists give for `desc` and the tool options: the program's
// parser, whose names made for each command (${command}) are made for
// every one of them, and each command's parser under its own names.
name_sets allowed_names(const description &desc, const generator_options &options) {
  name_sets sets;
  for (const fixed_name_list &list : fixed_code_names())
    sets[list.scope].insert(list.names.begin(), list.names.end());
  name_parts parts;
  parts.parser = canonize_names(options.function_name);
  parts.parser_upper = to_upper(parts.parser);
  parts.structure = options.struct_name;
  parts.guard = include_guard_name(strip_path(options.file_name));
  add_parser_names(sets, desc, parts);
  for (const command_entry &command : desc.commands) {
    name_parts program = parts;
    program.command = command_c_name(command.name);
    program.command_upper = to_upper(program.command);
    add_made(sets, tool_made_names(), program);
    name_parts own = program;
    own.parser = parts.parser + "_" + program.command;
    own.parser_upper = to_upper(own.parser);
    own.structure = parts.structure + "_" + program.command;
    own.scope = program.command + "_";
    add_parser_names(sets, command.desc, own);
  }
  return sets;
}

// The structures and parse functions of the program's parser and of each
// command's.
parser_names parsers_of(const description &desc, const generator_options &options) {
  const std::string parser = canonize_names(options.function_name);
  parser_names names;
  names.structures.insert(options.struct_name);
  names.parse_functions.insert(parser + "_internal");
  for (const command_entry &command : desc.commands) {
    names.structures.insert(options.struct_name + "_" + command_c_name(command.name));
    names.parse_functions.insert(parser + "_" + command_c_name(command.name) + "_internal");
  }
  return names;
}

const char *scope_name(c_scope scope) {
  switch (scope) {
    case c_scope::macro: return "macro";
    case c_scope::file: return "file-scope name";
    case c_scope::tag: return "tag";
    case c_scope::member: return "member of the argument structure";
    case c_scope::other_member: return "member";
    case c_scope::parse_local: return "local of the parse function";
  }
  return "name";
}

// Each name of one generated file that the lists do not give, as
// "<file>:<line>: <what> '<name>'"; `seen` collects what was found.
std::vector<std::string> unlisted(const std::string &file, const std::string &text,
                                  const name_sets &allowed, const parser_names &parsers,
                                  std::map<c_scope, std::set<std::string>> &seen) {
  const lexed_file lexed = lex(text);
  declaration_reader reader(lexed.tokens, parsers);
  std::vector<found_name> names = reader.read();
  for (const token &define : lexed.defines)
    names.push_back({define.text, c_scope::macro, false, define.line});
  if (file.back() == 'c') {
    EXPECT_EQ(reader.read_parse_functions(), parsers.parse_functions)
        << "not every parse function read";
  }

  std::vector<std::string> problems;
  for (const found_name &n : names) {
    bool known = false;
    if (n.used) {
      known = is_c_keyword(n.name);
      for (const auto &scope : allowed) known = known || scope.second.count(n.name) != 0;
    } else {
      auto scope = allowed.find(n.scope);
      known = scope != allowed.end() && scope->second.count(n.name) != 0;
      seen[n.scope].insert(n.name);
    }
    if (!known)
      problems.push_back(file + ":" + std::to_string(n.line) + ": " +
                         (n.used ? "name" : scope_name(n.scope)) + " '" + n.name + "'");
  }
  return problems;
}

// Every kind of option and every property that adds code: each argument
// type, enums, accepted values, multiple options with and without bounds
// and defaults, optional arguments, dependencies, hidden options and
// details (the full and detailed help), sections and text, groups with and
// without members, modes, "?" as a short name, and environment variables.
const char *const every_kind_header = R"(
package "pk"
version "1.0"
purpose "Every kind of option"
usage "pk [OPTIONS]... [FILES]..."
description "Every kind of option."
versiontext "Free text."
)";

const char *const every_kind_options = R"(
section "Values" sectiondesc="single values"
text "Some text."
option "flag" f "a flag" flag off env="PK_FLAG"
option "toggle" t "a flag that starts on" flag on
option "bare" b "no argument" optional
option "str" s "a string" string typestr="TEXT" default="s" optional
option "int" i "an int" int default="-1" optional env="PK_INT"
option "short" S "a short" short optional
option "long" l "a long" long default="0x10" optional
option "float" F "a float" float optional
option "double" d "a double" double default="2.5" optional
option "ldouble" D "a long double" longdouble default="0x1p3" optional
option "llong" L "a long long" longlong default="-9000000000" optional
option "color" c "an enum" enum values="red","green-ish","+blue" default="red" optional
option "word" w "accepted strings" string values="alpha","beta" optional
option "num" n "accepted numbers" int values="1","2" optional
option "opt" o "optional argument" string argoptional optional
option "optnum" O "optional number" int argoptional default="3" optional
option "dep" - "needs --str" int dependon="str" optional
option "secret" - "hidden" string hidden optional
option "detail" - "with details" flag off details="A long explanation."
option "ask" ? "a question" optional
option "ratio" - "a ranged float" float min="0" max="1" optional

section "Lists"
option "many" m "strings" string multiple default="m" optional
option "ints" I "two to four ints" int multiple(2-4) default="5" optional
option "lds" - "long doubles" longdouble multiple default="1" optional
option "lls" - "long longs" longlong multiple optional
option "tags" T "enums" enum values="x","y" multiple default="x" optional
option "picks" P "accepted list" string values="one","two" multiple optional
option "count" v "counted" multiple optional env="PK_COUNT"
option "optlist" - "optional-argument list" string argoptional multiple optional
option "levels" - "ranged longs" long min="-5" multiple optional

section "Groups and modes"
defgroup "pick one" groupdesc="one of them" required
groupoption "ga" - "group a" group="pick one"
groupoption "gc" - "group c" string multiple group="pick one"
defgroup "unused"
defmode "read mode" modedesc="reading"
defmode "write"
modeoption "ra" r "read a" mode="read mode" optional env="PK_RA"
modeoption "wb" - "write b" int mode="write" required
option "must" M "required" string required
operands "FILES" "the files" min="1" max="9"
)";

// A program with commands: options, a group and a mode of its own, a
// command holding every kind of option (and its own texts), and a second
// command with names of the program's and a hidden option.
const char *const program_with_commands = R"(
package "pk"
version "1.0"
versiontext "Free text."
purpose "A program with commands"
option "flag" f "the program's flag" flag off
option "color" c "the program's enum" enum values="red","blue" optional
defgroup "pick one"
groupoption "ga" - "group a" group="pick one"
defmode "write"
modeoption "wb" - "write b" int mode="write" optional
command "every-kind" "every kind of option"
purpose "Every kind of option"
usage "pk every-kind [OPTIONS]... [FILES]..."
description "Every kind of option."
)";

const char *const second_command = R"(
command "plain" "a second command"
option "flag" f "its flag" flag off
option "secret" - "hidden" flag off hidden
)";

struct tool_run {
  const char *what;
  bool with_code;      // --conf-parser, --string-parser, --include-getopt, --unamed-opts
  bool with_commands;  // every kind of option in a command of a program
  bool detailed_errors = false;  // the description says errors "detailed"
  bool translated = false;       // the description names a gettext domain
};

class GeneratedNamesTest : public testing::TestWithParam<tool_run> {};

TEST_P(GeneratedNamesTest, EveryNameOfTheFilesIsListed) {
  const bool commands = GetParam().with_commands;
  const std::string text =
      std::string(GetParam().detailed_errors ? "errors \"detailed\"\n" : "") +
      (GetParam().translated ? "gettext \"every\"\n" : "") +
      (commands ? std::string(program_with_commands) + every_kind_options + second_command
                : std::string(every_kind_header) + every_kind_options);
  description desc;
  collected_diagnostics sink;
  ASSERT_EQ(read_description(text, std::string("every.qsp"), model_settings(), desc, sink), 0)
      << sink.text();
  ASSERT_EQ(quillet_finalise_model(desc, model_settings(), sink), 0) << sink.text();

  generator_options options;
  options.function_name = "my-parse";
  options.struct_name = "every_info";
  options.file_name = "every-cmd";
  options.conf_parser = options.string_parser = options.include_getopt = GetParam().with_code;
  if (GetParam().with_code) options.unamed_opts = std::string("FILES");
  ASSERT_TRUE(check_generation_inputs(desc, options, sink)) << sink.text();

  const CmdlineParserCreator generator(desc, options);
  const name_sets allowed = allowed_names(desc, options);
  const parser_names parsers = parsers_of(desc, options);
  std::map<c_scope, std::set<std::string>> seen;
  for (const auto &file : {std::make_pair(std::string("every-cmd.h"), generator.header_text()),
                           std::make_pair(std::string("every-cmd.c"), generator.source_text())}) {
    const std::vector<std::string> unknown =
        unlisted(file.first, file.second, allowed, parsers, seen);
    EXPECT_TRUE(unknown.empty()) << "names in no list of skels/code_names.cpp:\n"
                                 << testing::PrintToString(unknown);
  }

  // The reader found the declarations of each kind, so that the lists were
  // really compared with them: in a program with commands, the names of
  // the command that holds every kind of option.
  const std::string scope = commands ? "every_kind_" : "";
  const std::string parser = commands ? "my_parse_every_kind" : "my_parse";
  const std::map<c_scope, std::string> samples = {
      {c_scope::macro, "FIX_UNUSED"},
      {c_scope::file, parser + "_color_values"},
      {c_scope::tag, "enum_" + scope + "color"},
      {c_scope::member, "pick_one_group_counter"},
      {c_scope::other_member, "check_ambiguity"},
      {c_scope::parse_local, "long_options"}};
  for (const auto &sample : samples)
    EXPECT_EQ(seen[sample.first].count(sample.second), 1u) << sample.second;
  EXPECT_EQ(seen[c_scope::file].count(scope + "color_arg_PLUS_blue"), 1u);
  if (commands) {
    EXPECT_EQ(seen[c_scope::member].count("every_kind_cmd"), 1u);
    EXPECT_EQ(seen[c_scope::member].count("must_given"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("MY_PARSE_COMMAND_PLAIN"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("my_parse_plain_print_full_help"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("reset_group_every_kind_pick_one"), 1u);
    EXPECT_EQ(seen[c_scope::parse_local].count("command_word"), 1u);
    EXPECT_EQ(seen[c_scope::parse_local].count("read_mode_given"), 1u);
  }
  if (GetParam().with_code) {
    EXPECT_EQ(seen[c_scope::member].count("inputs"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("custom_getopt_long"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("my_parse_configfile"), 1u);
  }
  if (GetParam().translated) {
    EXPECT_EQ(seen[c_scope::file].count("quillet_print_help_line"), 1u);
    EXPECT_EQ(seen[c_scope::tag].count("quillet_help_piece"), 1u);
    EXPECT_EQ(seen[c_scope::file].count(commands ? "my_parse_every_kind_help_rows" : "help_rows"),
              1u);
  }
  if (GetParam().detailed_errors) {
    EXPECT_EQ(seen[c_scope::tag].count("config_word"), 1u);
    EXPECT_EQ(seen[c_scope::file].count("within_two_edits"), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(ToolOptions, GeneratedNamesTest,
                         testing::Values(tool_run{"plain", false, false},
                                         tool_run{"every_code_option", true, false},
                                         tool_run{"detailed_errors", true, false, true},
                                         tool_run{"commands", false, true},
                                         tool_run{"commands_every_code_option", true, true},
                                         tool_run{"commands_detailed_errors", true, true, true},
                                         tool_run{"translated", true, false, true, true},
                                         tool_run{"commands_translated", true, true, true, true}),
                         [](const testing::TestParamInfo<tool_run> &run) {
                           return std::string(run.param.what);
                         });

}  // namespace
