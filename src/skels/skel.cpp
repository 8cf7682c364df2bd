/*
 * Parses a template text into a tree of nodes once, then writes that tree as often as needed with
 * values from a `field_source`. The constructor of `compiled_template` runs `template_parser`,
 * which resolves each field name to an index and refuses a faulty text with std::logic_error.
 * `write` makes a fresh `writer` that walks the tree, picks the branches and asks the source for
 * values by index, so the source must number its fields in the order given to the constructor.
 * `write_sample` takes the same path with made-up values.
 */
#include "skels/skel.h"

#include <sstream>
#include <stdexcept>

namespace skel {

// A node of the parsed tree. Which members count depends on `type`: only a condition uses `op` and
// the two child lists, and `extra` matters for holes alone. The defaults describe an empty
// literal, which `add_literal` relies on when it sets only `text`.
struct node {
  enum kind { literal, inline_hole, block_hole, condition } type = literal;
  std::string text;         // literal: the text; condition: the literal compared
  std::size_t field = 0;    // holes and conditions: index of the field
  field_kind fkind = field_kind::text;
  unsigned extra = 0;       // inline: blanks before the hole; block: w
  enum test { truthy, falsy, equal, not_equal } op = truthy;
  std::vector<node> then_nodes, else_nodes;
};

void generate_string(const std::string &value, std::ostream &out,
                     unsigned indent) {
  if (indent == 0 || value.find('\n') == std::string::npos) {
    out << value;
    return;
  }
  const std::string blanks(indent, ' ');
  std::size_t start = 0;
  for (;;) {
    std::size_t newline = value.find('\n', start);
    if (newline == std::string::npos) {
      out.write(value.data() + start, value.size() - start);
      return;
    }
    out.write(value.data() + start, newline + 1 - start);
    start = newline + 1;
    // No blanks follow a final line feed. At indent 2, the lines `a` and `b`, each with its line
    // feed, come out as `a`, line feed, two blanks, `b`, line feed, and the caller decides what
    // stands on the next line.
    if (start == value.size()) return;
    out << blanks;
  }
}

void fragments::write(std::ostream &out, unsigned indent) const {
  for (const callback &item : items_) item(out, indent);
}

void fragments::write_lines(std::ostream &out, unsigned indent) const {
  const std::string blanks(indent, ' ');
  for (const callback &item : items_) {
    std::ostringstream text;
    item(text, indent);
    std::string written = text.str();
    if (written.empty()) continue;
    // A fragment whose text ends with a line feed is followed by the indent
    // of a next line, which is not its own.
    const std::size_t end = written.size() - indent;
    // With indent 2, `a;`, a line feed and two blanks make 5 characters: `end` is 3, the character
    // before it is the line feed, and the text is cut to 3. For a text shorter than the indent
    // `end` has wrapped round, so the size test has to stay first.
    if (written.size() > indent && written[end - 1] == '\n' &&
        written.compare(end, indent, blanks) == 0)
      written.resize(end);
    out << blanks << written;
    if (written.back() != '\n') out << '\n';
  }
}

namespace {

// The record a field belongs to (the part of its name before the first
// dot), or an empty text for a field of the template's own.
std::string record_of(const std::string &field) {
  // Cuts at the first dot, so a nested record counts under its outermost name: `a.b.c` gives `a`.
  const std::size_t dot = field.find('.');
  return dot == std::string::npos ? std::string() : field.substr(0, dot);
}

// Reads one template text into nodes.
class template_parser {
 public:
  template_parser(const char *name, const std::vector<std::pair<std::string, field_kind>> &fields)
      : name_(name), fields_(fields), used_(fields.size(), false), written_(fields.size(), false) {}

  // The fields that some hole writes (the others stand only in conditions).
  const std::vector<bool> &written() const { return written_; }

  // Works through the text line by line, with the top of `stack_` naming the list that receives
  // new nodes. A parser is good for one text: the stack, the marks of used fields and the line
  // number are not reset.
  std::vector<node> parse(const std::string &text) {
    std::vector<node> root;
    stack_.push_back({&root, nullptr});
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      std::size_t next = end == std::string::npos ? text.size() : end + 1;
      std::string line = text.substr(pos, end == std::string::npos
                                               ? std::string::npos
                                               : end - pos);
      bool has_newline = end != std::string::npos;
      // A standalone line adds no literal, which is how its blanks and its line feed vanish from
      // the output.
      if (!standalone_line(line)) scan_line(line, has_newline);
      pos = next;
      ++line_no_;
    }
    if (stack_.size() != 1) fail("$if without $endif");
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const std::string record = record_of(fields_[i].first);
      if (record.empty()) {
        if (!used_[i]) fail("field '" + fields_[i].first + "' is used by no hole");
        continue;
      }
      bool record_used = false;
      for (std::size_t j = 0; j < fields_.size(); ++j)
        if (used_[j] && record_of(fields_[j].first) == record) record_used = true;
      if (!record_used) fail("record '" + record + "' is used by no hole");
    }
    return root;
  }

 private:
  // One open nesting level. The pointers lead into vectors that are still growing, and they stay
  // valid because only the innermost list gets new nodes: the vector that holds an open condition
  // is not touched until `$endif` pops the level.
  struct level {
    std::vector<node> *target;
    node *condition;  // null at the top level
  };

  [[noreturn]] void fail(const std::string &what) const {
    throw std::logic_error("template " + name_ + ", line " +
                           std::to_string(line_no_) + ": " + what);
  }

  std::size_t lookup(const std::string &field) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (fields_[i].first == field) {
        // A condition marks its field as used just as a hole does; `written_` is kept apart and
        // set by holes alone.
        used_[i] = true;
        return i;
      }
    fail("no field named '" + field + "'");
  }

  std::vector<node> &target() { return *stack_.back().target; }

  // A line of blanks and one directive, or of blanks and one block hole.
  bool standalone_line(const std::string &line) {
    std::size_t blanks = line.find_first_not_of(' ');
    if (blanks == std::string::npos || line[blanks] != '$') return false;
    std::string rest = line.substr(blanks);
    if (rest.compare(0, 2, "$[") == 0 && rest.back() == ']' &&
        rest.find(']') == rest.size() - 1) {
      node hole;
      hole.type = node::block_hole;
      hole.field = lookup(rest.substr(2, rest.size() - 3));
      hole.fkind = fields_[hole.field].second;
      if (hole.fkind != field_kind::function && hole.fkind != field_kind::list)
        fail("block hole '" + fields_[hole.field].first + "' is no callback or list");
      hole.extra = static_cast<unsigned>(blanks);
      written_[hole.field] = true;
      target().push_back(std::move(hole));
      return true;
    }
    std::size_t used = 0;
    // Measured first and applied only if it fills the rest of the line; applying it here and again
    // in `scan_line` would open or close a condition twice.
    if (!directive(rest, 0, used) ) return false;
    if (used != rest.size()) {
      // Not alone on its line: undo is not needed because `directive` only
      // acts when asked to commit; scan the line normally instead.
      return false;
    }
    directive(rest, 0, used, true);
    return true;
  }

  // Recognises `$if(...)`, `$else` or `$endif` at `at`; sets `used` to its
  // length.  Applies it only when `commit` is set.
  bool directive(const std::string &s, std::size_t at, std::size_t &used,
                 bool commit = false) {
    // Directives match as prefixes: `$endif;` closes the condition and leaves `;` as text.
    if (s.compare(at, 6, "$endif") == 0) {
      used = 6;
      if (commit) close_condition(false);
      return true;
    }
    if (s.compare(at, 5, "$else") == 0) {
      used = 5;
      if (commit) close_condition(true);
      return true;
    }
    if (s.compare(at, 4, "$if(") == 0) {
      std::size_t close = find_condition_end(s, at + 4);
      used = close + 1 - at;
      if (commit) open_condition(s.substr(at + 4, close - at - 4));
      return true;
    }
    return false;
  }

  // The closing parenthesis of a condition, skipping a quoted literal.
  std::size_t find_condition_end(const std::string &s, std::size_t from) {
    // Quotes toggle and have no escape: in `$if(x == ")")` the first closing parenthesis is part
    // of the literal and the second one ends the condition.
    bool quoted = false;
    for (std::size_t i = from; i < s.size(); ++i) {
      if (s[i] == '"') quoted = !quoted;
      else if (s[i] == ')' && !quoted) return i;
    }
    fail("unterminated $if(");
  }

  void open_condition(const std::string &cond) {
    node c;
    c.type = node::condition;
    std::string name = cond;
    // The search starts at 1 so that a leading `!` is taken as a negation, not as the start of
    // `!=`.
    std::size_t op = cond.find_first_of("=!", 1);
    if (!cond.empty() && cond[0] == '!') {
      c.op = node::falsy;
      name = cond.substr(1);
    } else if (op != std::string::npos) {
      bool negated = cond[op] == '!';
      if (cond.compare(op, 2, negated ? "!=" : "==") != 0) fail("bad condition " + cond);
      c.op = negated ? node::not_equal : node::equal;
      name = cond.substr(0, op);
      // For `kind == "int"`, `op` is 5: the name is cut before it, and the rest from 7 on is
      // trimmed and loses its quotes to give `int`. Only this form is trimmed; a bare `$if( a )`
      // looks the name up with its blanks and fails.
      std::string literal = cond.substr(op + 2);
      auto trim = [](std::string &t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
      };
      trim(name);
      trim(literal);
      if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"')
        fail("condition literal must be quoted: " + cond);
      c.text = literal.substr(1, literal.size() - 2);
    }
    c.field = lookup(name);
    c.fkind = fields_[c.field].second;
    // Refused here, together with comparisons of flags and lists below, so that `holds` need not
    // deal with either.
    if (c.fkind == field_kind::function) fail("condition on callback " + name);
    if ((c.op == node::equal || c.op == node::not_equal) &&
        c.fkind != field_kind::text)
      fail("comparison of a flag or list: " + cond);
    target().push_back(std::move(c));
    node *placed = &target().back();
    stack_.push_back({&placed->then_nodes, placed});
  }

  void close_condition(bool to_else) {
    if (stack_.size() == 1) fail(to_else ? "$else without $if" : "$endif without $if");
    node *cond = stack_.back().condition;
    if (to_else) {
      // `$else` keeps the level and only redirects it, so a single `$endif` pops the condition
      // with or without an `$else`.
      if (stack_.back().target == &cond->else_nodes) fail("second $else");
      stack_.back().target = &cond->else_nodes;
    } else {
      stack_.pop_back();
    }
  }

  void add_literal(const std::string &text) {
    if (text.empty()) return;
    std::vector<node> &t = target();
    if (!t.empty() && t.back().type == node::literal) {
      t.back().text += text;
      return;
    }
    node lit;
    lit.text = text;
    t.push_back(std::move(lit));
  }

  void scan_line(const std::string &line, bool has_newline) {
    std::string pending;
    // Tracks the blanks that start the line, for the indent of an inline hole: two blanks before
    // `${body}` give `extra` 2, while in `x ${body}` it is 0, as it is for a second hole on the
    // line. An inline directive leaves the count as it is.
    bool only_blanks = true;
    unsigned blanks = 0;
    for (std::size_t i = 0; i < line.size();) {
      char ch = line[i];
      if (ch != '$') {
        pending += ch;
        if (ch == ' ' && only_blanks) ++blanks;
        else only_blanks = false;
        ++i;
        continue;
      }
      if (line.compare(i, 2, "$$") == 0) {
        pending += '$';
        only_blanks = false;
        i += 2;
        continue;
      }
      if (line.compare(i, 2, "${") == 0) {
        std::size_t close = line.find('}', i);
        if (close == std::string::npos) fail("unterminated ${");
        add_literal(pending);
        pending.clear();
        node hole;
        hole.type = node::inline_hole;
        hole.field = lookup(line.substr(i + 2, close - i - 2));
        hole.fkind = fields_[hole.field].second;
        if (hole.fkind == field_kind::flag)
          fail("flag '" + fields_[hole.field].first + "' used as a hole");
        hole.extra = only_blanks ? blanks : 0;
        written_[hole.field] = true;
        target().push_back(std::move(hole));
        only_blanks = false;
        i = close + 1;
        continue;
      }
      std::size_t used = 0;
      if (!directive(line, i, used)) fail("stray $ in: " + line);
      // The text before a directive belongs to the list that is current now, so it has to be added
      // before the directive switches lists.
      add_literal(pending);
      pending.clear();
      directive(line, i, used, true);
      i += used;
    }
    if (has_newline) pending += '\n';
    add_literal(pending);
  }

  std::string name_;
  const std::vector<std::pair<std::string, field_kind>> &fields_;
  std::vector<bool> used_;
  std::vector<bool> written_;
  std::vector<level> stack_;
  unsigned line_no_ = 1;
};

// Writes a template's output.  The indent string that follows each newline of
// the template's own text is held back until something else is written, so a
// block hole (whose callback writes whole lines with their own indent) can
// take the place of the indent string of its line.
class writer {
 public:
  writer(const std::string &name, const std::vector<std::string> &field_names,
         const field_source &source, std::ostream &out, unsigned indent)
      : name_(name), field_names_(field_names), source_(source), out_(out),
        indent_(indent), indent_text_(indent, ' ') {}

  void nodes(const std::vector<node> &list) {
    for (const node &n : list) {
      switch (n.type) {
        case node::literal:
          literal(n.text);
          break;
        case node::inline_hole:
          flush();
          hole(n, indent_ + n.extra);
          break;
        case node::block_hole:
          // The line's own indent string is dropped: the callback starts each
          // of its lines with its own, and the template writes its indent
          // string again before the next line.
          pending_ = false;
          hole(n, indent_ + n.extra);
          pending_ = true;
          break;
        case node::condition:
          // `pending_` carries over into and out of a branch, so an indent held back before `$if`
          // reaches whatever node comes next.
          nodes(holds(n) ? n.then_nodes : n.else_nodes);
          break;
      }
    }
  }

  // A template that ends with a line feed thus ends its output with the indent's blanks: `a;` and
  // a line feed at indent 2 give 5 characters. `fragments::write_lines` cuts these blanks off
  // again.
  void finish() { flush(); }

 private:
  void flush() {
    if (pending_) out_ << indent_text_;
    pending_ = false;
  }

  void literal(const std::string &text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t newline = text.find('\n', start);
      std::size_t stop = newline == std::string::npos ? text.size() : newline + 1;
      flush();
      out_.write(text.data() + start, static_cast<std::streamsize>(stop - start));
      if (newline != std::string::npos) pending_ = true;
      start = stop;
    }
  }

  void hole(const node &n, unsigned at) {
    if (n.fkind == field_kind::list) {
      if (n.type == node::block_hole)
        source_.list(n.field).write_lines(out_, at);
      else
        source_.list(n.field).write(out_, at);
      return;
    }
    if (n.fkind != field_kind::function) {
      generate_string(source_.text(n.field), out_, at);
      return;
    }
    // Looked up when the hole is reached, so an unbound callback in a branch not taken raises
    // nothing. Text written before the exception stays in the stream.
    const callback *bound = source_.call(n.field);
    if (!bound)
      throw std::logic_error("template " + name_ + ": callback '" +
                             field_names_[n.field] + "' is not bound");
    (*bound)(out_, at);
  }

  bool holds(const node &cond) const {
    if (cond.fkind == field_kind::flag) {
      bool value = source_.flag(cond.field);
      return cond.op == node::falsy ? !value : value;
    }
    if (cond.fkind == field_kind::list) {
      bool value = !source_.list(cond.field).empty();
      return cond.op == node::falsy ? !value : value;
    }
    const std::string &value = source_.condition_text(cond.field);
    switch (cond.op) {
      case node::truthy: return !value.empty();
      case node::falsy: return value.empty();
      case node::equal: return value == cond.text;
      case node::not_equal: return value != cond.text;
    }
    return false;
  }

  const std::string &name_;
  const std::vector<std::string> &field_names_;
  const field_source &source_;
  std::ostream &out_;
  unsigned indent_;
  std::string indent_text_;
  // Starts false: the writer puts no indent before the first line, so the caller must already have
  // brought the stream to where the text should begin.
  bool pending_ = false;
};

// Every field bound to a sample value (compiled_template::write_sample).
class sample_source final : public field_source {
 public:
  sample_source(const std::vector<std::string> &names,
                const std::function<bool(const std::string &)> &holds) {
    for (const std::string &name : names) {
      const std::string shown = "<" + name + ">";
      texts_.push_back(shown);
      holds_.push_back(holds(name));
      calls_.push_back([shown](std::ostream &out, unsigned) { out << shown; });
      lists_.emplace_back();
      lists_.back().add_call(calls_.back());
    }
  }
  const std::string &text(std::size_t i) const override { return texts_[i]; }
  const std::string &condition_text(std::size_t i) const override {
    static const std::string none;
    // A field that does not hold reads as empty text. A comparison such as `kind == "int"` sees
    // `<kind>` or nothing, so it fails either way and a sample shows its `$else` side.
    return holds_[i] ? texts_[i] : none;
  }
  bool flag(std::size_t i) const override { return holds_[i]; }
  const callback *call(std::size_t i) const override { return &calls_[i]; }
  const fragments &list(std::size_t i) const override { return lists_[i]; }

 private:
  std::vector<std::string> texts_;
  std::vector<bool> holds_;
  std::vector<callback> calls_;
  std::vector<fragments> lists_;
};

}  // namespace

compiled_template::compiled_template(
    const char *template_name, const char *text,
    const std::vector<std::pair<std::string, field_kind>> &fields)
    : name_(template_name) {
  for (const auto &field : fields) field_names_.push_back(field.first);
  // The text starts on the line after the raw string's opening delimiter.
  std::string body(text);
  if (!body.empty() && body[0] == '\n') body.erase(0, 1);
  template_parser parser(template_name, fields);
  nodes_ = parser.parse(body);
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (parser.written()[i]) written_fields_.push_back(fields[i].first);
}

// Defined here because destroying `nodes_` needs the full `node`, which the header only declares.
compiled_template::~compiled_template() = default;

void compiled_template::write(const field_source &source, std::ostream &out,
                              unsigned indent) const {
  // The state of a run lives in this local writer and the tree is only read, so one compiled
  // template can be written many times, even from within its own callbacks.
  writer w(name_, field_names_, source, out, indent);
  w.nodes(nodes_);
  w.finish();
}

void compiled_template::write_sample(std::ostream &out, unsigned indent,
                                     const std::function<bool(const std::string &)> &holds) const {
  write(sample_source(field_names_, holds), out, indent);
}

}  // namespace skel
