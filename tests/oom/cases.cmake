# The cases of the out-of-memory test: a description, the tool arguments,
# the generated source, the files the scenarios read and the scenarios
# (harness.c tells their form); <case>.h is the case header.

# Every kind of option and property (the fuzz targets' parser), with the
# configuration-file parser (detailed messages: the records of each word's
# place), an include, the string parser and operands.
oom_case(every
  QSP ../fuzz/parser.qsp
  ARGS --conf-parser --string-parser --unamed-opts --no-handle-error -f fz_parser -a fz_args
  SOURCE cmdline.c
  FILES every.conf every-more.conf
  SCENARIOS every.scenario every-defaults.scenario every-env.scenario)

# A program with commands, with the embedded getopt, the configuration-file
# parser (plain messages) and the string parser.
oom_case(commands
  QSP commands.qsp
  ARGS --conf-parser --string-parser --include-getopt --unamed-opts --no-handle-error
  SOURCE cmdline.c
  FILES commands.conf
  SCENARIOS commands.scenario commands-other.scenario commands-group.scenario)

# Ranges, variables, counted operands and detailed messages in the program
# and in its commands (the names in the messages of a command are made in
# memory).
oom_case(ranges
  QSP ../matrix/all.qsp
  ARGS --conf-parser --string-parser --include-getopt --no-handle-error
  SOURCE cmdline.c
  FILES ranges.conf
  SCENARIOS ranges.scenario ranges-check.scenario)
