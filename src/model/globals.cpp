/*
 * Defines the process-wide state and the reset that empties all of it but args_info.
 */
#include "model/globals.h"

#include "tool/cmdline.h"
#include "model/definitions.h"

description global_description;

maybe_text quillet_input_filename;

maybe_text current_section;
maybe_text current_section_desc;
maybe_text current_text;
bool default_to_optional = false;

void quillet_free() {
  quillet_forget_option_index();
  // Assigned in place, so the references bound to its parts stay valid.
  global_description = description();
  for (maybe_text *text : {&quillet_input_filename, &current_section,
                           &current_section_desc, &current_text})
    text->reset();
  default_to_optional = false;
}

struct quillet_args_info args_info;
