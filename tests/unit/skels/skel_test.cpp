// The template engine: indentation of fields, inline and block holes,
// conditions, unbound callbacks, and the errors of a malformed template.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "skels/skel.h"

namespace {

using skel::field_kind;

// A field table built at run time, so that one test can try many templates.
// Text fields are named s, t; callbacks cb, bb; flags f, g; a list l.
struct fields final : skel::field_source {
  // The accessors below fix the numbering: 0 and 1 are the texts, 2 and 3 the callbacks, 4 and 5
  // the flags, 6 the list. Each tests for one index and takes the other branch for everything
  // else, so an index of the wrong kind is answered without complaint.
  std::string s, t;
  bool f = false, g = false;
  // The default is bound but writes nothing, so a case that leaves it alone exercises a silent
  // callback, not an unbound one.
  skel::callback cb = [](std::ostream &, unsigned) {};
  skel::callback bb = cb;
  skel::fragments l;

  const std::string &text(std::size_t i) const override { return i == 0 ? s : t; }
  bool flag(std::size_t i) const override { return i == 4 ? f : g; }
  // A callback set to nullptr comes back as a null pointer instead of a reference to something
  // that cannot be called. The unbound-callback test depends on this to reach the engine's error.
  const skel::callback *call(std::size_t i) const override {
    const skel::callback &bound = i == 2 ? cb : bb;
    return bound ? &bound : nullptr;
  }
  // There is a single list, so the index does not matter.
  const skel::fragments &list(std::size_t) const override { return l; }
};

// The field table of one case: the names it lists, out of s t cb bb f g l.
std::vector<std::pair<std::string, field_kind>> table_of(const std::string &names) {
  // The result follows the order of the words in `names`, not the order here, because the outer
  // loop runs over the words. A word that matches no entry is dropped silently, and a repeated
  // word is declared twice.
  const std::pair<std::string, field_kind> all[] = {
      {"s", field_kind::text},      {"t", field_kind::text}, {"cb", field_kind::function},
      {"bb", field_kind::function}, {"f", field_kind::flag}, {"g", field_kind::flag},
      {"l", field_kind::list}};
  std::vector<std::pair<std::string, field_kind>> declared;
  std::istringstream words(names);
  for (std::string word; words >> word;)
    for (const auto &field : all)
      if (field.first == word) declared.push_back(field);
  return declared;
}

// Maps the declared subset back onto the fixed indices of `fields`.
struct subset_source final : skel::field_source {
  // Position k of `index_` holds the fixed index of the k-th declared field. With "s cb" declared
  // it becomes {0, 2}, so a request for field 1 is passed on as index 2 and reaches `cb`.
  subset_source(const fields &all,
                const std::vector<std::pair<std::string, field_kind>> &declared)
      : all_(all) {
    // This order must match the indices that the accessors of `fields` test for; moving a name
    // here would feed a hole from another field.
    const char *names[] = {"s", "t", "cb", "bb", "f", "g", "l"};
    for (const auto &d : declared)
      for (std::size_t i = 0; i < 7; ++i)
        if (d.first == names[i]) index_.push_back(i);
  }
  const std::string &text(std::size_t i) const override {
    return all_.text(index_[i]);
  }
  bool flag(std::size_t i) const override { return all_.flag(index_[i]); }
  const skel::callback *call(std::size_t i) const override { return all_.call(index_[i]); }
  const skel::fragments &list(std::size_t i) const override { return all_.list(index_[i]); }

 private:
  // Held by reference, so the values must outlive this object. In `render` it is a temporary that
  // lives only for the one write call.
  const fields &all_;
  std::vector<std::size_t> index_;
};

// The same `declared` table goes to the compiler and to the source, which keeps their field
// numbers in step. Errors in the template surface from the constructor and unbound callbacks from
// the write; both leave here as exceptions.
std::string render(const std::string &text, const std::string &names,
                   const fields &values, unsigned indent) {
  auto declared = table_of(names);
  skel::compiled_template compiled("test", text.c_str(), declared);
  std::ostringstream out;
  compiled.write(subset_source(values, declared), out, indent);
  return out.str();
}

// A callback that shows the indent it received, then writes whole lines.
void block_lines(std::ostream &out, unsigned indent) {
  // A block hole leaves the blanks to its callback, so the first line needs them as well as the
  // second.
  std::string blanks(indent, ' ');
  out << blanks << "one\n" << blanks << "two\n";
}

// Writes no blanks of its own: in an inline hole the template's blanks are already out, and the
// number shows which column the engine passed.
void show_indent(std::ostream &out, unsigned indent) {
  out << "[" << indent << "]";
}

// A fragment of two lines, the second re-indented by the engine's rule, and
// one ending with its own line feed.
struct two_lines {
  // There is no line feed after the second line, so a block list has to end the line itself before
  // the next fragment. At column 3 the name "a" gives "a", a line feed, three blanks and "a'".
  std::string name;
  void write(std::ostream &out, unsigned indent) const {
    out << name << "\n" << std::string(indent, ' ') << name << "'";
  }
};
// Lines as an inline hole writes them: each ended by a line feed and the
// indent.
struct inline_lines {
  void write(std::ostream &out, unsigned indent) const {
    const std::string blanks(indent, ' ');
    out << "x\n" << blanks << "y\n" << blanks;
  }
};
// In a block list this line feed must not be doubled by the engine. In an inline list nothing is
// added after it either, so a second fragment starts at the left edge, as in "  x[4]" followed by
// "x[4]".
struct ended_line {
  void write(std::ostream &out, unsigned indent) const { out << "x[" << indent << "]\n"; }
};

struct render_case {
  const char *name;
  const char *text;
  const char *names;
  unsigned indent;
  // Runs on freshly built fields, so whatever it leaves alone is an empty text, a false flag, a
  // silent callback or an empty list. Several cases rely on that and set nothing.
  std::function<void(fields &)> setup;
  const char *expected;
};

// The column of a hole is the template indent plus the blanks before it, but only if nothing else
// precedes it on its line. At indent 1, two blanks before ${s} put its second line at column 3,
// while at indent 4 "const char *${s};" continues at column 4. The indent is written after each
// line feed of the template, not before its first line, which is why several expected texts end in
// blanks.
TEST(SkelTest, RendersEveryIndentationRule) {
  const render_case cases[] = {
      {"multi-line field at indent 0 is unchanged", "${s}", "s", 0,
       [](fields &v) { v.s = "a\n  b\n\nc\n"; }, "a\n  b\n\nc\n"},
      {"field ending in newline gets no trailing blanks", "${s}", "s", 4,
       [](fields &v) { v.s = "a\nb\n"; }, "a\n    b\n"},
      {"empty line inside a field gets the blanks", "${s}", "s", 2,
       [](fields &v) { v.s = "a\n\nb"; }, "a\n  \n  b"},
      {"field after other text keeps the template indent", "const char *${s};", "s", 4,
       [](fields &v) { v.s = "a\nb"; }, "const char *a\n    b;"},
      {"field after blanks gets the column", "x\n  ${s}!", "s", 1, [](fields &v) { v.s = "a\nb"; },
       "x\n   a\n   b!"},
      {"inline callback after two blanks gets indent 2", "  ${cb}\n", "cb", 0,
       [](fields &v) { v.cb = show_indent; }, "  [2]\n"},
      {"inline callback adds its blanks to the template indent", "x\n  ${cb}\n", "cb", 3,
       [](fields &v) { v.cb = show_indent; }, "x\n     [5]\n   "},
      {"hole after another hole gets the template indent", "  ${s}${cb}", "s cb", 1,
       [](fields &v) {
         // The text takes the place directly before the callback, so the callback receives the
         // template indent 1 and not 3, the column of the first hole.
         v.s = "a";
         v.cb = show_indent;
       },
       "  a[1]"},
      {"block callback behind eight blanks writes its own blanks", "{\n        $[cb]\n}\n", "cb", 0,
       [](fields &v) { v.cb = block_lines; }, "{\n        one\n        two\n}\n"},
      {"block callback in an indented template", "{\n  $[cb]\n}", "cb", 2,
       [](fields &v) { v.cb = block_lines; }, "{\n    one\n    two\n  }"},
      {"block callback that writes nothing leaves no line", "a\n  $[cb]\nb\n", "cb", 0,
       [](fields &) {}, "a\nb\n"},
      {"block hole as first line", "$[cb]\nb", "cb", 2, [](fields &v) { v.cb = block_lines; },
       "  one\n  two\n  b"},
      {"empty template line at indent 6 holds six blanks", "a\n\nb\n", "", 6, [](fields &) {},
       "a\n      \n      b\n      "},
      {"template ending mid-line", "abc", "", 4, [](fields &) {}, "abc"},
      {"standalone conditions vanish (true)", "a\n$if(f)\nb\n$else\nc\n$endif\nd\n", "f", 0,
       [](fields &v) { v.f = true; }, "a\nb\nd\n"},
      {"standalone conditions vanish (false)", "a\n  $if(f)\nb\n  $else\nc\n  $endif\nd\n", "f", 0,
       [](fields &) {}, "a\nc\nd\n"},
      {"inline condition", "x$if(f)y$endif$if(!f)n$endif z", "f", 0, [](fields &v) { v.f = true; },
       "xy z"},
      {"directive with text after it is inline", "$if(f)a$endif\nb", "f", 0, [](fields &) {},
       "\nb"},
      {"nested conditions", "$if(f)\n$if(g)\nfg\n$else\nf\n$endif\n$endif\nend", "f g", 0,
       [](fields &v) { v.f = true; }, "f\nend"},
      {"string field as condition", "$if(s)\nset\n$else\nunset\n$endif\n", "s", 0, [](fields &) {},
       "unset\n"},
      {"text after an inline $else belongs to the else branch", "$if(f)a$else\nb\n$endif", "f", 0,
       [](fields &) {}, "\nb\n"},
      {"equality with a literal", "$if(s == \"ARG_NO\")no$endif$if(s != \"ARG_NO\")yes$endif", "s",
       0, [](fields &v) { v.s = "ARG_FLAG"; }, "yes"},
      {"literal containing a parenthesis", "$if(s == \"a)b\")hit$endif", "s", 0,
       [](fields &v) { v.s = "a)b"; }, "hit"},
      {"dollar escape", "cost: $$5", "", 0, [](fields &) {}, "cost: $5"},
      {"block list: one fragment per line at the column", "{\n  $[l]\n}\n", "l", 1,
       [](fields &v) { v.l.add(two_lines{"a"}).add(two_lines{"b"}); },
       "{\n   a\n   a'\n   b\n   b'\n }\n "},
      {"block list: a fragment's own line feed ends its line", "$[l]\nz", "l", 0,
       [](fields &v) { v.l.add(ended_line{}).add(two_lines{"b"}); }, "x[0]\nb\nb'\nz"},
      {"block list: the indent after a fragment's last line feed is dropped", "$[l]\nz", "l", 2,
       [](fields &v) { v.l.add(inline_lines{}).add(inline_lines{}); }, "  x\n  y\n  x\n  y\n  z"},
      {"block list: a fragment that writes nothing writes no line", "$[l]\nz", "l", 0,
       [](fields &v) { v.l.add_call([](std::ostream &, unsigned) {}).add(ended_line{}); },
       "x[0]\nz"},
      {"empty block list leaves no line", "a\n  $[l]\nb\n", "l", 0, [](fields &) {}, "a\nb\n"},
      {"inline list: fragments one after the other at the column", "  ${l}end", "l", 2,
       [](fields &v) { v.l.add(ended_line{}).add(ended_line{}); }, "  x[4]\nx[4]\nend"},
      {"list as condition", "$if(l)\nsome\n$else\nnone\n$endif\n$if(!l)\n!\n$endif\n$[l]", "l", 0,
       [](fields &v) { v.l.add(ended_line{}); }, "some\nx[0]\n"},
  };
  for (const render_case &c : cases) {
    // Built anew for each case, so no value set by one case can satisfy a condition of the next.
    fields values;
    c.setup(values);
    EXPECT_EQ(render(c.text, c.names, values, c.indent), c.expected) << c.name;
  }
}

// Blanks follow a line feed only when more text comes after it, and the first line never gets
// them. So "\n" at indent 3 stays as it is, while "\n\nx" at indent 1 gets one blank after each of
// its two line feeds.
TEST(SkelTest, GenerateStringReindents) {
  struct {
    const char *value;
    unsigned indent;
    const char *expected;
  } cases[] = {
      {"", 4, ""},
      {"abc", 4, "abc"},
      {"a\nb", 0, "a\nb"},
      {"a\nb\n", 4, "a\n    b\n"},
      {"\n", 3, "\n"},
      {"\n\nx", 1, "\n \n x"},
  };
  for (const auto &c : cases) {
    std::ostringstream out;
    skel::generate_string(c.value, out, c.indent);
    EXPECT_EQ(out.str(), c.expected) << '"' << c.value << "\" at " << c.indent;
  }
}

// Each template must be refused while it is compiled; no values exist here and nothing is written.
TEST(SkelTest, RejectsMalformedTemplates) {
  using table = std::vector<std::pair<std::string, field_kind>>;
  const table text_s = {{"s", field_kind::text}};
  const table flag_f = {{"f", field_kind::flag}};
  const table list_l = {{"l", field_kind::list}};
  // Dotted names form a record. When no hole uses either member, the error names the record `r`
  // and not a single member.
  const table record_r = {{"r.a", field_kind::text}, {"r.b", field_kind::flag}};
  const struct {
    const char *text;
    table declared;
    const char *message;
  } cases[] = {
      {"${nope}", text_s, "no field named 'nope'"},
      {"plain", text_s, "field 's' is used by no hole"},
      {"$if(f)\nx\n", flag_f, "$if without $endif"},
      {"x\n$endif\n", {}, "$endif without $if"},
      {"$if(f)\n$else\n$else\n$endif\n", flag_f, "second $else"},
      {"a $ b", {}, "stray $"},
      {"${f}", flag_f, "flag 'f' used as a hole"},
      {"$if(f == \"x\")$endif", flag_f, "comparison of a flag"},
      {"$[s]\n", text_s, "block hole 's' is no callback"},
      {"$if(l == \"x\")$endif$[l]", list_l, "comparison of a flag or list"},
      {"none", record_r, "record 'r' is used by no hole"},
      {"$if(s == x)$endif${s}", text_s, "condition literal must be quoted"},
      {"${s", text_s, "unterminated ${"},
  };
  for (const auto &c : cases) {
    try {
      skel::compiled_template compiled("broken", c.text, c.declared);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::logic_error &e) {
      // Only a part of the message is compared, since the text also carries the template's name
      // and a line number. The next check covers that prefix without fixing the number.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.text << " -> " << e.what();
      EXPECT_NE(std::string(e.what()).find("template broken, line"), std::string::npos);
    }
  }
}

}  // namespace

namespace {

TEST(SkelTest, AnUnboundCallbackIsReportedWithItsName) {
  fields values;
  // The compiler sees only names and kinds, so this template compiles and the error can come only
  // from the write. That is why the expected message carries no line number.
  values.cb = nullptr;
  try {
    render("a ${cb}\n", "cb", values, 0);
    FAIL() << "no exception";
  } catch (const std::logic_error &error) {
    EXPECT_STREQ(error.what(), "template test: callback 'cb' is not bound");
  }
}

}  // namespace

namespace {

// A nested struct bound whole, and a template that reads part of it.
struct facts {
  std::string name;
  bool on = false;
  bool kinds[2] = {};
};

const skel::record<facts> &facts_record() {
  // Members are read either through a pointer to member or through a function computing a value
  // from the whole struct. `second_kind` exposes one array element that way.
  static const skel::record<facts> members = {
      {"name", &facts::name},
      {"on", &facts::on},
      {"second_kind", [](const facts &f) { return f.kinds[1]; }},
      {"mark", [](const facts &f) -> const std::string & {
         // The function returns a reference, so both strings must be static; locals would be gone
         // before the engine reads them. `off` is the empty string.
         static const std::string on = "+", off;
         return f.on ? on : off;
       }},
  };
  return members;
}

struct reader_gen_class : skel::fragment<reader_gen_class> {
  facts facts_value;
  std::string own;
  skel::fragments items;
  // Compiled on the first call and shared by all readers. The table binds members, not values, so
  // each write reads the current state of its own object, and `facts_value` is reached under the
  // prefix `f`.
  static const skel::layout<reader_gen_class> &layout() {
    static const skel::layout<reader_gen_class> compiled(
        "reader", "${own} ${f.mark}${f.name}$if(f.second_kind) second$endif\n$[items]",
        {{"f", &reader_gen_class::facts_value, facts_record()},
         {"own", &reader_gen_class::own},
         {"items", &reader_gen_class::items}});
    return compiled;
  }
};

TEST(SkelTest, ARecordFieldFeedsItsMembersByDottedName) {
  reader_gen_class reader;
  reader.own = "x";
  reader.facts_value.name = "n";
  reader.facts_value.kinds[1] = true;
  reader.items.add(two_lines{"i"});
  std::ostringstream out;
  // `items` stands on a line of its own and is written at indent 2. The two blanks at the end of
  // the expected text are the indent of the line after it, written although the template stops
  // there.
  reader.write(out, 2);
  // `f.on` is read by no hole: a record's members need not all be used;
  // `f.mark`, computed from it, is empty while it is off.
  EXPECT_EQ(out.str(), "x n second\n  i\n  i'\n  ");
  reader.facts_value.on = true;
  std::ostringstream marked;
  reader.write(marked, 2);
  EXPECT_EQ(marked.str(), "x +n second\n  i\n  i'\n  ");
  // `out` was taken with the flag off, so it has to be off again before the nested output is
  // compared with it.
  reader.facts_value.on = false;

  // A template object in a list writes itself as it would alone.
  skel::fragments nested;
  nested.add(reader);
  std::ostringstream listed;
  nested.write(listed, 2);
  EXPECT_EQ(listed.str(), out.str());
}

TEST(SkelTest, ASampleBindsEveryField) {
  std::ostringstream on, off;
  const skel::compiled_template &compiled = reader_gen_class::layout().compiled();
  compiled.write_sample(on, 0, [](const std::string &) { return true; });
  // No reader is involved: texts appear as their names in angle brackets, and the function answers
  // for a field by its name. Refusing everything but `items` makes the `second_kind` condition
  // false, which drops " second" while the list line stays.
  compiled.write_sample(off, 0, [](const std::string &field) { return field == "items"; });
  EXPECT_EQ(on.str(), "<own> <f.mark><f.name> second\n<items>\n");
  EXPECT_EQ(off.str(), "<own> <f.mark><f.name>\n<items>\n");
  // The order is that of the declarations, not of the holes: the template writes `own` first.
  // `f.second_kind` is absent because only a condition reads it, and `f.on` because nothing does.
  EXPECT_EQ(compiled.written_fields(),
            (std::vector<std::string>{"f.name", "f.mark", "own", "items"}));
}

}  // namespace
