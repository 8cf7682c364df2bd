// The tool options that change what a description means: the option checks,
// the automatic options and finalisation read them from here, never from the
// tool's own command line.
#ifndef QUILLET_MODEL_SETTINGS_H
#define QUILLET_MODEL_SETTINGS_H

struct model_settings {
  bool no_help = false;           // no automatic help options; "help" may be defined
  bool no_version = false;        // no automatic version option; "version" may be defined
  bool strict_hidden = false;     // hidden options vanish from every help view
  bool default_optional = false;  // options not marked required or optional are optional
};

#endif
