#!/bin/sh
# Writes to standard output a description of N options of mixed kinds (for
# timing the tool on large inputs): flags, numbers with and without defaults,
# strings, accepted values, enumerations, multiple options, required options
# and a group of ten members every thousand options.  Every statement takes
# one entry of the reader's stack, so N can go up to a little under 10,000.
#
#   make_description.sh N > big.qsp
set -eu
n=${1:?usage: make_description.sh N}
awk -v n="$n" 'BEGIN {
  print "package \"big\""
  print "version \"1.0\""
  print "purpose \"A description of " n " options\""
  for (i = 1; i <= n; i++) {
    name = sprintf("opt-%05d", i)
    if (i % 1000 == 1) {
      group = sprintf("set-%d", int(i / 1000))
      printf "defgroup \"%s\" groupdesc=\"members %d to %d\"\n", group, i, i + 9
    }
    if (i % 1000 >= 1 && i % 1000 <= 10) {
      printf "groupoption \"%s\" - \"member %d\" group=\"%s\"\n", name, i, group
      continue
    }
    if (i % 100 == 0)
      printf "section \"Options from %d\"\n", i
    k = i % 9
    if (k == 0)      printf "option \"%s\" - \"flag %d\" flag off\n", name, i
    else if (k == 1) printf "option \"%s\" - \"count %d\" int default=\"%d\" optional\n", name, i, i
    else if (k == 2) printf "option \"%s\" - \"ratio %d\" double optional\n", name, i
    else if (k == 3) printf "option \"%s\" - \"file %d\" string typestr=\"FILE\" default=\"f%d\" optional\n", name, i, i
    else if (k == 4) printf "option \"%s\" - \"style %d\" string values=\"red\",\"green\",\"blue\" default=\"red\" optional\n", name, i
    else if (k == 5) printf "option \"%s\" - \"kind %d\" enum values=\"small\",\"medium\",\"large\" optional\n", name, i
    else if (k == 6) printf "option \"%s\" - \"items %d\" string multiple optional\n", name, i
    else if (k == 7) printf "option \"%s\" - \"size %d\" long optional details=\"more about size %d\"\n", name, i, i
    else             printf "option \"%s\" - \"needed %d\" short required\n", name, i
  }
}'
