#include "model/finalise.h"

#include <cstdio>
#include <new>

#include "tool/cmdline.h"
#include "model/definitions.h"
#include "model/globals.h"
#include "model/validation.h"

namespace {

// Free text after the last option of a description that the reader could not
// hand to any option goes after the last option of the final list; a text the
// option already carries is kept in front of it.  With no option at all the
// text is dropped.
void attach_pending_text() {
  if (!current_text) return;
  if (!quillet_options.empty()) {
    maybe_text &after = quillet_options.back()->text_after;
    if (after)
      *after += *current_text;
    else
      after = std::move(current_text);
  }
  quillet_set_text(std::nullopt);
}

}  // namespace

int quillet_finalise_model() {
  try {
    default_to_optional = args_info.default_optional_given;
    set_default_required_properties();

    if (!check_dependencies()) return 1;

    // Options created from now on belong to no section.
    current_section.reset();
    current_section_desc.reset();
    add_automatic_options();

    attach_pending_text();

    if (canonize_vars() != 0) return 1;
  } catch (const std::bad_alloc &) {
    std::fputs("quillet: not enough memory\n", stderr);
    return 1;
  }
  return 0;
}
