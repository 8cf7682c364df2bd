// The template engine behind every `<name>_gen_class`.
//
// A template is flush-left text that reads like the C it produces, with holes:
//
//   ${name}            inline hole: a string field, or a callback (see below)
//   $[name]            block hole: stands alone on its line after w blanks;
//                      the callback is called with indent + w and writes
//                      whole lines, each starting with its own indent
//                      string; the template writes neither the blanks, nor
//                      its indent string, nor the line's newline
//   $if(cond) ... $else ... $endif
//                      conditional text; cond is `name` (a flag, or a string
//                      field that is not empty), `!name`, `name == "literal"`
//                      or `name != "literal"`; conditions nest
//   $$                 a literal dollar sign
//
// A line that holds nothing but blanks and one `$if`, `$else` or `$endif`
// disappears from the output with its newline, so conditions can stand on
// lines of their own without leaving empty lines behind.
//
// Indentation: a template written at indent n writes n blanks after every
// newline of its own text.  An inline hole that only blanks precede on its
// line receives n plus those blanks; any other inline hole receives n.
// String fields are written with `generate_string`, which re-indents the
// lines of a multi-line value.
//
// A callback hole is a `skel::callback` field: a function value that
// whoever fills the template binds (usually a lambda over the generator's
// inputs).  Writing a template whose callback is unbound throws
// std::logic_error naming the template and the field.
//
// A list hole is a `skel::fragments` field: fragments that the filler adds
// and the engine writes.  Inline, `${list}` writes them one after the other,
// each at the hole's indent (fragments whose lines end with a line feed);
// as a block, `$[list]` writes them one per line: each after the indent's
// blanks, its lines at the indent, ended by one line feed.  `$if(list)` holds when the list
// has a fragment.
//
// A record field binds a nested struct whole: its members are named
// `field.member` in the text (`${names.parser_name}`, `$if(feat.has_values)`),
// so one value (the features of a description, the derived names) feeds
// every template that reads it, and a template reads only the members it
// needs.  Members are listed once, in the struct's `skel::record`.
//
// Each template class derives from `skel::fragment<itself>`, which gives it
// `write(stream, indent)`, and lists its fields once in the `skel::layout`
// that its static `layout()` returns; the layout compiles the text the first
// time it is used.  A hole that names no field, a field (or a record of
// which no member) that no hole uses, or an unbalanced condition throws
// std::logic_error with a message naming the template and the line.
#ifndef QUILLET_SKELS_SKEL_H
#define QUILLET_SKELS_SKEL_H

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace skel {

// What a callback hole calls: it writes to the stream, its lines starting at
// the indent it is given.
using callback = std::function<void(std::ostream &, unsigned)>;

// Writes `value` with re-indentation: after each newline that is followed by
// more text, `indent` blanks.  Shared by every template class.
void generate_string(const std::string &value, std::ostream &out,
                     unsigned indent);

// A list of fragments, each of which writes itself at the indent it is
// given: template objects (copied in), or callbacks.
class fragments {
 public:
  template <class Fragment>
  fragments &add(Fragment fragment) {
    items_.push_back([held = std::move(fragment)](std::ostream &out, unsigned indent) {
      held.write(out, indent);
    });
    return *this;
  }
  fragments &add_call(callback write) {
    items_.push_back(std::move(write));
    return *this;
  }

  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }

  // One after the other, each at `indent`: what an inline list hole writes.
  void write(std::ostream &out, unsigned indent) const;
  // One per line: each after `indent` blanks, its lines at `indent`, ended
  // by one line feed (its own, when its text ends with one); a fragment that
  // writes nothing writes no line.  What a block list hole writes.
  void write_lines(std::ostream &out, unsigned indent) const;

 private:
  std::vector<callback> items_;
};

enum class field_kind { text, flag, function, list };

// What a compiled template reads from the object that writes itself.
class field_source {
 public:
  virtual const std::string &text(std::size_t index) const = 0;
  virtual bool flag(std::size_t index) const = 0;
  // Null when the callback is not bound.
  virtual const callback *call(std::size_t index) const = 0;
  virtual const fragments &list(std::size_t index) const = 0;
  // What a condition on a text field reads: the text itself, except in a
  // sample (compiled_template::write_sample).
  virtual const std::string &condition_text(std::size_t index) const { return text(index); }

 protected:
  ~field_source() = default;
};

struct node;

// A template text parsed against the names and kinds of its class's fields.
// A name of the form `record.member` is a member of a record field: such
// members need not each be used, but some member of each record must be.
class compiled_template {
 public:
  compiled_template(const char *template_name, const char *text,
                    const std::vector<std::pair<std::string, field_kind>> &fields);
  ~compiled_template();
  compiled_template(const compiled_template &) = delete;
  compiled_template &operator=(const compiled_template &) = delete;

  void write(const field_source &source, std::ostream &out,
             unsigned indent) const;
  // Writes the text with every field bound to a sample: a text field to
  // `<name>`, a callback to one writing `<name>`, a list to one fragment
  // writing `<name>`; a flag is set, and a text field reads as not empty in
  // conditions, when `holds` says so for its name.
  void write_sample(std::ostream &out, unsigned indent,
                    const std::function<bool(const std::string &)> &holds) const;

  const std::string &name() const { return name_; }
  // Every field, and the fields that some hole writes, in field order.
  const std::vector<std::string> &field_names() const { return field_names_; }
  const std::vector<std::string> &written_fields() const { return written_fields_; }

 private:
  std::string name_;
  std::vector<std::string> field_names_;
  std::vector<std::string> written_fields_;
  std::vector<node> nodes_;
};

// One named value that a template of class T reads, or a record of them:
// a member, a computed flag, or a nested struct bound whole with the
// members its record lists.
template <class T>
class field {
 public:
  struct entry {
    std::string name;
    field_kind kind;
    std::function<const std::string &(const T &)> text;
    std::function<bool(const T &)> flag;
    std::function<const callback &(const T &)> call;
    std::function<const fragments &(const T &)> list;
  };

  field(const char *name, std::string T::*member) {
    entry e{name, field_kind::text, {}, {}, {}, {}};
    e.text = [member](const T &object) -> const std::string & { return object.*member; };
    entries_.push_back(std::move(e));
  }
  field(const char *name, bool T::*member) {
    entry e{name, field_kind::flag, {}, {}, {}, {}};
    e.flag = [member](const T &object) { return object.*member; };
    entries_.push_back(std::move(e));
  }
  // A flag computed from the object, for values that it keeps otherwise
  // than as a bool member (an element of an array).
  field(const char *name, bool (*compute)(const T &)) {
    entry e{name, field_kind::flag, {}, {}, {}, {}};
    e.flag = compute;
    entries_.push_back(std::move(e));
  }
  // A text computed from the object, for a text that follows from its
  // other values (a call's name that a flag decides).  The text outlives
  // the call: a member of the object, or a constant.
  field(const char *name, const std::string &(*compute)(const T &)) {
    entry e{name, field_kind::text, {}, {}, {}, {}};
    e.text = compute;
    entries_.push_back(std::move(e));
  }
  field(const char *name, skel::callback T::*member) {
    entry e{name, field_kind::function, {}, {}, {}, {}};
    e.call = [member](const T &object) -> const callback & { return object.*member; };
    entries_.push_back(std::move(e));
  }
  field(const char *name, skel::fragments T::*member) {
    entry e{name, field_kind::list, {}, {}, {}, {}};
    e.list = [member](const T &object) -> const fragments & { return object.*member; };
    entries_.push_back(std::move(e));
  }
  // A nested struct: each member `m` of `members` is read as `name.m`.
  template <class R>
  field(const char *name, R T::*member, const std::vector<field<R>> &members) {
    for (const field<R> &inner : members)
      for (const typename field<R>::entry &in : inner.entries()) {
        entry e{std::string(name) + "." + in.name, in.kind, {}, {}, {}, {}};
        if (in.text)
          e.text = [member, get = in.text](const T &object) -> const std::string & {
            return get(object.*member);
          };
        if (in.flag)
          e.flag = [member, get = in.flag](const T &object) { return get(object.*member); };
        if (in.call)
          e.call = [member, get = in.call](const T &object) -> const callback & {
            return get(object.*member);
          };
        if (in.list)
          e.list = [member, get = in.list](const T &object) -> const fragments & {
            return get(object.*member);
          };
        entries_.push_back(std::move(e));
      }
  }

  const std::vector<entry> &entries() const { return entries_; }

 private:
  std::vector<entry> entries_;
};

// The members of a struct that templates bind whole.
template <class R>
using record = std::vector<field<R>>;

// The field table of template class T together with its compiled text.
template <class T>
class layout {
 public:
  layout(const char *template_name, const char *text, std::initializer_list<field<T>> fields)
      : entries_(flatten(fields)), compiled_(template_name, text, names(entries_)) {}

  void write(const T &object, std::ostream &out, unsigned indent) const {
    source src(entries_, object);
    compiled_.write(src, out, indent);
  }
  const compiled_template &compiled() const { return compiled_; }

 private:
  using entry = typename field<T>::entry;

  class source final : public field_source {
   public:
    source(const std::vector<entry> &entries, const T &object)
        : entries_(entries), object_(object) {}
    const std::string &text(std::size_t i) const override { return entries_[i].text(object_); }
    bool flag(std::size_t i) const override { return entries_[i].flag(object_); }
    const skel::callback *call(std::size_t i) const override {
      const skel::callback &bound = entries_[i].call(object_);
      return bound ? &bound : nullptr;
    }
    const fragments &list(std::size_t i) const override { return entries_[i].list(object_); }

   private:
    const std::vector<entry> &entries_;
    const T &object_;
  };

  static std::vector<entry> flatten(std::initializer_list<field<T>> fields) {
    std::vector<entry> result;
    for (const field<T> &f : fields)
      for (const entry &e : f.entries()) result.push_back(e);
    return result;
  }

  static std::vector<std::pair<std::string, field_kind>> names(const std::vector<entry> &entries) {
    std::vector<std::pair<std::string, field_kind>> result;
    for (const entry &e : entries) result.emplace_back(e.name, e.kind);
    return result;
  }

  std::vector<entry> entries_;
  compiled_template compiled_;
};

// Base of every template class T: writes the object through T's layout,
// which T's static `layout()` returns.
template <class T>
struct fragment {
  void write(std::ostream &out, unsigned indent) const {
    T::layout().write(static_cast<const T &>(*this), out, indent);
  }
};

}  // namespace skel

#endif
