#include "model/globals.h"

#include "tool/cmdline.h"
#include "model/definitions.h"

option_list quillet_options;
group_map quillet_groups;
mode_map quillet_modes;

maybe_text quillet_package;
maybe_text quillet_version;
maybe_text quillet_purpose;
maybe_text quillet_description;
maybe_text quillet_usage;
maybe_text quillet_versiontext;

maybe_text quillet_input_filename;

maybe_text current_args;
maybe_text current_section;
maybe_text current_section_desc;
maybe_text current_text;
bool default_to_optional = false;

void quillet_free() {
  quillet_forget_option_index();
  quillet_options.clear();
  quillet_groups.clear();
  quillet_modes.clear();
  for (maybe_text *text :
       {&quillet_package, &quillet_version, &quillet_purpose,
        &quillet_description, &quillet_usage, &quillet_versiontext,
        &quillet_input_filename, &current_args, &current_section,
        &current_section_desc, &current_text})
    text->reset();
  default_to_optional = false;
}

struct quillet_args_info args_info;
