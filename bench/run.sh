#!/bin/bash
# Measures the parser quillet generates for bench/bench.qsp against the
# hand-written parser of the same options (bench/handwritten.c), and the tool
# itself on large descriptions.  Prints Markdown tables on standard output.
#
#   bench/run.sh [BUILD_DIR]        (default: build-bench in the source tree)
#
# Builds with -O2 (CMake option QUILLET_BENCH).  Instructions per parse come
# from valgrind's callgrind when valgrind is installed (deterministic): a run
# of N parses minus a run of 0 parses, divided by N, so start-up does not
# count.  Without valgrind the driver's own clock gives nanoseconds per parse
# (best of three runs).  Environment:
#   BENCH_ANNOTATE=1   always list the costliest functions of the generated
#                      parser per line (otherwise only for a line whose ratio
#                      is above 1.3)
#   BENCH_NO_TOOL=1    skip the measurements of the tool
#   BENCH_REPEAT=n     runs per timing of the tool and per compile (default 5)
#   BENCH_CLOCK=1      use the clock even when valgrind is installed
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-bench}
repeat=${BENCH_REPEAT:-5}
target_ratio=1.3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

say() { printf '%s\n' "$*"; }
have_valgrind=0
if [ "${BENCH_CLOCK:-0}" != 1 ] && command -v valgrind >/dev/null 2>&1; then
  have_valgrind=1
fi
now_ns() { date +%s%N; }

# ---- build -----------------------------------------------------------------
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQUILLET_BENCH=ON -DBUILD_TESTING=OFF >"$work/cmake.log" 2>&1 \
  || { cat "$work/cmake.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" --target quillet bench_handwritten \
      bench_handwritten_values \
      >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
quillet=$build/src/quillet
cc=$(sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")

# Does the tool write the source yet?
mkdir -p "$work/probe"
"$quillet" -i "$src/bench/bench.qsp" --output-dir="$work/probe" \
           --file-name=bench_cmdline
have_source=0 have_parser=0
[ -f "$work/probe/bench_cmdline.c" ] && have_source=1
if [ $have_source = 1 ]; then
  if cmake --build "$build" -j"$(nproc)" --target bench_generated \
           >"$work/build.log" 2>&1; then
    have_parser=1
  else
    say "The generated parser does not build; its first errors:" >&2
    grep -m 5 'error' "$work/build.log" >&2 || true
  fi
fi
bin_gen=$build/bench/bench_generated
bin_hw=$build/bench/bench_handwritten
bin_values=$build/bench/bench_handwritten_values

say "# quillet benchmark"
say
cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -n1)
libc=$(ldd --version 2>/dev/null | head -n1 || true)
say "Machine: $(nproc) processors${cpu:+ ($cpu)}, $(uname -sm); ${libc:-unknown C library};" \
    "$("$cc" --version | head -n1); $("$cxx" --version | head -n1);" \
    "valgrind: $(valgrind --version 2>/dev/null || echo none)."
say "Commit: $(git -C "$src" rev-parse --short HEAD 2>/dev/null || echo unknown)."
say

# ---- the generated parser against the hand-written one ----------------------
lines="short typical long"
declare -A count=([short]=20000 [typical]=5000 [long]=500)
declare -A args_of
for l in $lines; do
  args_of[$l]=$("$bin_hw" "$l" 1 dump | sed -n 's/^arguments //p')
done

# Ir of one run of a program under callgrind.
instructions() {
  local out=$work/cg.$$.$RANDOM
  LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
    >/dev/null 2>"$out.log" || { cat "$out.log" >&2; exit 1; }
  sed -n 's/^summary: *//p' "$out" | awk '{print $1}'
  rm -f "$out" "$out.log"
}

# Instructions per parse of program $1 on line $2.
per_parse_instructions() {
  local n=${count[$2]} full base
  full=$(instructions "$1" "$2" "$n")
  base=$(instructions "$1" "$2" 0)
  awk -v f="$full" -v b="$base" -v n="$n" 'BEGIN { printf "%.0f", (f - b) / n }'
}

# Nanoseconds per parse, best of three runs.
per_parse_time() {
  local n=$(( ${count[$2]} * 50 )) best='' t
  for _ in 1 2 3; do
    t=$("$1" "$2" "$n" time)
    best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$best"
}

# Rows "| cost per parse | share | function (object) |" of callgrind_annotate
# for profile $1 of $2 parses, inclusive costs when $3 is yes, only the
# functions of object $4 when it is not empty.
annotate_table() {
  callgrind_annotate --threshold=99 --inclusive="$3" "$1" 2>/dev/null \
    | awk -v n="$2" -v only="$4" '
        /^ *[0-9,]+ +\( *[0-9.]+%\) +[^ ]/ && !/PROGRAM TOTALS/ {
          ir = $1; gsub(",", "", ir)
          share = $0; sub(/^[^(]*\( */, "", share); sub(/%.*/, "", share)
          rest = $0; sub(/^[^)]*\) +/, "", rest)
          object = rest; sub(/^[^[]*\[/, "", object); sub(/\]$/, "", object)
          sub(/.*\//, "", object)
          fn = rest; sub(/ \[.*$/, "", fn); sub(/^.*:/, "", fn)
          if (share + 0 >= 1 && (only == "" || object == only) &&
              fn != "main" && fn != "(below main)")
            printf "| %.0f | %s%% | `%s` (%s) |\n", ir / n, share, fn, object
        }'
}

if [ $have_parser = 0 ]; then
  say "## Generated parser against hand-written parser"
  say
  if [ $have_source = 0 ]; then
    say "Not measured: the tool writes no C source yet (only the header)."
  else
    say "Not measured: the generated source does not compile yet."
  fi
  say
else
  # Both parsers must read every line the same way.
  for l in $lines; do
    if ! diff <("$bin_gen" "$l" 1 dump) <("$bin_hw" "$l" 1 dump) >"$work/diff"; then
      say "The two parsers disagree on the $l line:" >&2
      cat "$work/diff" >&2
      exit 1
    fi
  done
  # ... and accept and refuse the same other lines.
  while read -ra words; do
    extra="${words[*]}"
    g=0; "$bin_gen" -- "${words[@]}" >/dev/null 2>&1 || g=$?
    h=0; "$bin_hw" -- "${words[@]}" >/dev/null 2>&1 || h=$?
    if [ $g != $h ]; then
      say "The two parsers disagree on '$extra': status $g and $h" >&2
      exit 1
    fi
  done <<'EOF'
-i a
-v
-i a -i b
-i a -v -v
-i a -j 12x
-i a -r 0.5e
-i a -p 1,2x
-i a -c s
-i a -c sha1
-i a -f q
-i a --color=a
-i a -z -X
-i a -z -z
-i a --bogus
-i a -x a,b, -x ,,c
EOF

  if [ $have_valgrind = 1 ]; then
    unit="instructions per parse (callgrind)"
    measure=per_parse_instructions
  else
    unit="nanoseconds per parse (wall clock, best of 3)"
    measure=per_parse_time
  fi
  say "## Generated parser against hand-written parser"
  say
  say "Unit: $unit."
  say
  say "| line | arguments | generated | hand-written | ratio | hand-written, values only | ratio |"
  say "|---|---:|---:|---:|---:|---:|---:|"
  declare -A ratio
  for l in $lines; do
    g=$($measure "$bin_gen" "$l")
    h=$($measure "$bin_hw" "$l")
    v=$($measure "$bin_values" "$l")
    ratio[$l]=$(awk -v g="$g" -v h="$h" 'BEGIN { printf "%.2f", g / h }')
    say "| $l | ${args_of[$l]} | $g | $h | ${ratio[$l]} | $v |" \
        "$(awk -v g="$g" -v v="$v" 'BEGIN { printf "%.2f", g / v }') |"
  done
  say
  say "Target: ratio at most $target_ratio on every line, against the" \
      "hand-written parser that keeps the same information (the argument" \
      "texts as typed included).  The last two columns, for scale, are" \
      "those of the hand-written parser built to keep the values only."
  say

  if [ $have_valgrind = 1 ]; then
    for l in $lines; do
      over=$(awk -v r="${ratio[$l]}" -v t="$target_ratio" 'BEGIN { print (r > t) }')
      [ "$over" = 1 ] || [ "${BENCH_ANNOTATE:-0}" = 1 ] || continue
      out=$work/annotate.$l
      LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$bin_gen" "$l" "${count[$l]}" >/dev/null 2>&1
      say "### Costliest functions of the generated program, $l line"
      say
      say "Instructions per parse (run of ${count[$l]} parses), self cost of" \
          "every function above 1% of the total, then the inclusive cost" \
          "(callees included) of the functions of the program itself."
      say
      say "| self | share | function |"
      say "|---:|---:|---|"
      annotate_table "$out" "${count[$l]}" no ""
      say
      say "| inclusive | share | function |"
      say "|---:|---:|---|"
      annotate_table "$out" "${count[$l]}" yes "$(basename "$bin_gen")"
      say
    done
  fi

  # Text size and compile time of each source, compiled alone as the build
  # does (-O2).
  say "## Objects"
  say
  say "| source | text bytes | compile time (s, best of $repeat) |"
  say "|---|---:|---:|"
  gen_dir=$build/bench/gen
  for s in "$gen_dir/bench_cmdline.c" "$src/bench/handwritten.c" \
           "$src/bench/bench_main.c"; do
    name=$(basename "$s")
    obj=$work/${name%.c}.o
    best=
    for _ in $(seq "$repeat"); do
      t0=$(now_ns)
      "$cc" -O2 -std=c99 -I"$gen_dir" -I"$src/bench" -DBENCH_GENERATED \
            -c "$s" -o "$obj"
      t1=$(now_ns)
      t=$(( t1 - t0 ))
      [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
    done
    text=$(size "$obj" | awk 'NR == 2 { print $1 }')
    say "| $name | $text | $(awk -v t="$best" 'BEGIN { printf "%.3f", t / 1e9 }') |"
  done
  say
fi

# ---- the tool on large descriptions ------------------------------------------
[ "${BENCH_NO_TOOL:-0}" = 1 ] && exit 0

say "## The tool on large descriptions"
say
if [ $have_source = 1 ]; then written="header and source"; else written="header only"; fi
say "Files written: $written. Time: wall clock, best of $repeat runs."
say
say "| options | description bytes | output bytes | time (s) | peak memory (KB) | instructions |"
say "|---:|---:|---:|---:|---:|---:|"
declare -A tool_time tool_ir
for n in 0 900 9000; do
  desc=$work/big$n.qsp
  "$src/bench/make_description.sh" "$n" >"$desc"
  out=$work/out$n
  mkdir -p "$out"
  best=
  for _ in $(seq "$repeat"); do
    t0=$(now_ns)
    "$quillet" -i "$desc" --output-dir="$out"
    t1=$(now_ns)
    t=$(( t1 - t0 ))
    [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
  done
  tool_time[$n]=$best
  if [ -x /usr/bin/time ]; then
    mem=$(/usr/bin/time -f %M "$quillet" -i "$desc" --output-dir="$out" 2>&1 >/dev/null | tail -n1)
  else
    mem=n/a
  fi
  if [ $have_valgrind = 1 ]; then
    tool_ir[$n]=$(instructions "$quillet" -i "$desc" --output-dir="$out")
  else
    tool_ir[$n]=n/a
  fi
  bytes=$(cat "$out"/cmdline.* | wc -c)
  say "| $n | $(wc -c <"$desc") | $bytes | $(awk -v t="$best" 'BEGIN { printf "%.4f", t / 1e9 }') | $mem | ${tool_ir[$n]} |"
done
say
# The ratio of the whole runs, and of the runs less the run on an empty
# description (start-up, reading the tool's own options, the fixed texts).
ratio_of() {
  awk -v a="$1" -v b="$2" -v z="$3" 'BEGIN { printf "%.1f (%.1f without the empty run)", a / b, (a - z) / (b - z) }'
}
line="Ratio 9000/900: time $(ratio_of "${tool_time[9000]}" "${tool_time[900]}" "${tool_time[0]}")"
if [ "${tool_ir[900]}" != n/a ]; then
  line="$line, instructions $(ratio_of "${tool_ir[9000]}" "${tool_ir[900]}" "${tool_ir[0]}")"
fi
say "$line; linear is 10."
