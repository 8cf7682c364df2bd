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
// Each template class lists its fields once in a `skel::layout`, which
// compiles the text the first time it is used; a hole that names no field, a
// field that no hole uses, or an unbalanced condition throws std::logic_error
// with a message naming the template and the line.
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
// more text, `indent` blanks.
void generate_string(const std::string &value, std::ostream &out,
                     unsigned indent);

enum class field_kind { text, flag, function };

// What a compiled template reads from the object that writes itself.
class field_source {
 public:
  virtual const std::string &text(std::size_t index) const = 0;
  virtual bool flag(std::size_t index) const = 0;
  // Null when the callback is not bound.
  virtual const callback *call(std::size_t index) const = 0;

 protected:
  ~field_source() = default;
};

struct node;

// A template text parsed against the names and kinds of its class's fields.
class compiled_template {
 public:
  compiled_template(const char *template_name, const char *text,
                    const std::vector<std::pair<std::string, field_kind>> &fields);
  ~compiled_template();
  compiled_template(const compiled_template &) = delete;
  compiled_template &operator=(const compiled_template &) = delete;

  void write(const field_source &source, std::ostream &out,
             unsigned indent) const;

 private:
  std::string name_;
  std::vector<std::string> field_names_;
  std::vector<node> nodes_;
};

// The field table of template class T together with its compiled text.
template <class T>
class layout {
 public:
  struct field {
    field(const char *n, std::string T::*member)
        : name(n), kind(field_kind::text), text(member) {}
    field(const char *n, bool T::*member)
        : name(n), kind(field_kind::flag), flag(member) {}
    field(const char *n, skel::callback T::*member)
        : name(n), kind(field_kind::function), fn(member) {}

    const char *name;
    field_kind kind;
    std::string T::*text = nullptr;
    bool T::*flag = nullptr;
    skel::callback T::*fn = nullptr;
  };

  layout(const char *template_name, const char *text,
         std::initializer_list<field> fields)
      : fields_(fields), compiled_(template_name, text, names(fields_)) {}

  void write(const T &object, std::ostream &out, unsigned indent) const {
    source src(fields_, object);
    compiled_.write(src, out, indent);
  }

 private:
  class source final : public field_source {
   public:
    source(const std::vector<field> &fields, const T &object)
        : fields_(fields), object_(object) {}
    const std::string &text(std::size_t i) const override {
      return object_.*(fields_[i].text);
    }
    bool flag(std::size_t i) const override { return object_.*(fields_[i].flag); }
    const skel::callback *call(std::size_t i) const override {
      const skel::callback &bound = object_.*(fields_[i].fn);
      return bound ? &bound : nullptr;
    }

   private:
    const std::vector<field> &fields_;
    const T &object_;
  };

  static std::vector<std::pair<std::string, field_kind>> names(
      const std::vector<field> &fields) {
    std::vector<std::pair<std::string, field_kind>> result;
    for (const field &f : fields) result.emplace_back(f.name, f.kind);
    return result;
  }

  std::vector<field> fields_;
  compiled_template compiled_;
};

}  // namespace skel

#endif
