#!/usr/bin/env bash
# Compiles the header quillet writes for every description of a fuzz corpus
# that it accepts, with -fsyntax-only, as C99 and C++11, with gcc and clang
# (those installed) and with both branches of the long long fields:
#
#   tests/fuzz/corpus_headers.sh <quillet> <corpus dir>...
#
# The tool runs with the options of the description fuzz target.  Prints
# each header that fails with the compiler's messages, then a count; exits
# with 1 when any failed.
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <quillet> <corpus dir>..." >&2
  exit 2
fi
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift

compilers=()
for cc in gcc clang; do
  command -v $cc >/dev/null 2>&1 && compilers+=("$cc -std=c99 -x c")
done
for cxx in g++ clang++; do
  command -v $cxx >/dev/null 2>&1 && compilers+=("$cxx -std=c++11 -x c++")
done
if [ ${#compilers[@]} -eq 0 ]; then
  echo "no compiler found" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
accepted=0 failed=0 total=0
for input in $(find "$@" -type f | sort); do
  input=$(realpath "$input")
  total=$((total + 1))
  rm -rf "$work/case" && mkdir "$work/case"
  (cd "$work/case" &&
   "$tool" -i "$input" -a args_info -u --long-help --conf-parser --string-parser \
           --show-required >/dev/null 2>&1) || continue
  for header in $(find "$work/case" -type f -name '*.h*'); do
    accepted=$((accepted + 1))
    for compiler in "${compilers[@]}"; do
      for branch in "" -DHAVE_LONG_LONG; do
        if ! out=$($compiler -Wall -Wextra -pedantic -Werror -fsyntax-only $branch "$header" 2>&1) ||
           [ -n "$out" ]; then
          failed=$((failed + 1))
          echo "== $input: $compiler $branch"
          echo "$out"
        fi
      done
    done
  done
done
echo "$total inputs, $accepted headers, $failed failed compilations"
[ $failed -eq 0 ]
