#include "model/finalise.h"

#include <new>
#include <utility>

#include "model/definitions.h"
#include "model/environment.h"
#include "model/validation.h"
#include "text/c_text.h"

namespace {

// Free text after the last option of a description that the reader could not
// hand to any option goes after the last option of the final list; a text the
// option already carries is kept in front of it.  With no option at all the
// text is dropped.
void attach_pending_text(description &desc) {
  if (!desc.pending_text) return;
  if (!desc.options.empty()) {
    maybe_text &after = desc.options.back()->text_after;
    if (after)
      append_text(*after, *desc.pending_text);
    else
      after = std::move(desc.pending_text);
  }
  quillet_set_text(desc, std::nullopt);
}

int finalise_one(description &desc, const model_settings &settings, diagnostics &sink);

}  // namespace

int quillet_finalise_model(description &desc, const model_settings &settings,
                           diagnostics &sink) {
  if (finalise_one(desc, settings, sink) != 0) return 1;
  // A command has the help options of the program, and no version option:
  // the version is the program's.
  model_settings command_settings = settings;
  command_settings.no_version = true;
  for (command_entry &command : desc.commands)
    if (finalise_one(command.desc, command_settings, sink) != 0) return 1;
  return 0;
}

namespace {

int finalise_one(description &desc, const model_settings &settings, diagnostics &sink) {
  try {
    set_default_required_properties(desc, settings);

    if (!check_dependencies(desc, sink)) return 1;
    if (!check_environment_variables(desc, sink)) return 1;

    // Options created from now on belong to no section.
    desc.current_section.reset();
    desc.current_section_desc.reset();
    desc.defined_options = desc.options.size();
    add_automatic_options(desc, settings);

    attach_pending_text(desc);

    canonize_vars(desc);
  } catch (const std::bad_alloc &) {
    sink.report("quillet: not enough memory");
    return 1;
  }
  return 0;
}

}  // namespace
