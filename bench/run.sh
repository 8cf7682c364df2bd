#!/bin/bash
# Measures the parser quillet generates for bench/bench.qsp against its peers,
# parsers of the same options written by hand (bench/handwritten.c on
# getopt_long, the same without the argument texts, the same on argp, and
# bench/minimal.c, which keeps pointers only), and the tool itself on large
# descriptions.  Prints Markdown tables on standard output.
#
#   bench/run.sh [BUILD_DIR]        (default: build-bench in the source tree)
#
# Builds with -O2 (CMake option QUILLET_BENCH).  Two measures, from valgrind's
# callgrind when valgrind is installed (deterministic), every program run in
# the same small environment (env -i PATH=/usr/bin:/bin):
#   per parse       a run of N parses minus a run of 0 parses, divided by N,
#                   so start-up does not count; LD_BIND_NOW=1, so that no
#                   parse pays for binding a library function
#   whole process   one process that parses its arguments once, lazy binding
#                   on (as programs run); also less the same process without
#                   the parse, which leaves the parse with the first calls of
#                   everything it uses (lazy-binding resolutions, malloc's
#                   set-up)
# For each, what the instructions go to, by kind of function.  Without
# valgrind the driver's own clock gives nanoseconds per parse (best of three
# runs) and the whole process is not measured.  Environment:
#   BENCH_ANNOTATE=1   always list the costliest functions of the generated
#                      parser per line (otherwise only for a line where it
#                      misses a target per parse)
#   BENCH_NO_TOOL=1    skip the measurements of the tool
#   BENCH_REPEAT=n     runs per timing of the tool and per compile (default 5)
#   BENCH_CLOCK=1      use the clock even when valgrind is installed
#   BENCH_JOBS=n       parallel jobs of the build (default: all processors)
#   BENCH_BEFORE=rev   also measure, as the peer "generated before", the
#                      parser that the tool of git revision rev generates
#                      for today's bench.qsp (built in BUILD_DIR/before), so
#                      that one run gives the figures before and after a
#                      change of the generated code
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-bench}
repeat=${BENCH_REPEAT:-5}
jobs=${BENCH_JOBS:-$(nproc)}
# The targets: the generated parser at most this many times the hand-written
# parser that keeps the same information, per parse and as a whole process,
# and per parse no more than the argp peer.
target_ratio=1.05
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
cmake --build "$build" -j"$jobs" --target quillet bench_handwritten \
      bench_handwritten_values bench_argp bench_minimal \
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
  if cmake --build "$build" -j"$jobs" --target bench_generated \
           >"$work/build.log" 2>&1; then
    have_parser=1
  else
    say "The generated parser does not build; its first errors:" >&2
    grep -m 5 'error' "$work/build.log" >&2 || true
  fi
fi
bin_gen=$build/bench/bench_generated

# The generated parser of an earlier tool, built with the flags of
# bench_generated (read from its build files, which CMake's Makefile
# generator writes).
have_before=0
if [ -n "${BENCH_BEFORE:-}" ] && [ $have_parser = 1 ]; then
  before=$build/before
  rm -rf "$before/src"
  mkdir -p "$before/src" "$before/gen"
  git -C "$src" archive "$BENCH_BEFORE" | tar -x -C "$before/src"
  cmake -S "$before/src" -B "$before/build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF \
        >"$work/before.log" 2>&1 \
    && cmake --build "$before/build" -j"$jobs" --target quillet \
         >>"$work/before.log" 2>&1 \
    || { cat "$work/before.log" >&2; exit 1; }
  "$before/build/src/quillet" -i "$src/bench/bench.qsp" \
    --output-dir="$before/gen" --file-name=bench_cmdline
  flags=$(sed -n 's/^C_FLAGS = //p' \
            "$build/bench/CMakeFiles/bench_generated.dir/flags.make" 2>/dev/null)
  # shellcheck disable=SC2086
  "$cc" ${flags:--O2 -DNDEBUG} -DBENCH_GENERATED -I"$before/gen" \
        "$src/bench/bench_main.c" "$before/gen/bench_cmdline.c" \
        -o "$build/bench/bench_before"
  have_before=1
fi

# The peers, in the order of the tables, and their names there.
peers="generated handwritten argp minimal handwritten_values"
[ $have_before = 1 ] && peers="generated before handwritten argp minimal handwritten_values"
declare -A title=([generated]=generated [before]="generated before"
                  [handwritten]=hand-written
                  [argp]=argp [minimal]=minimal
                  [handwritten_values]="hand-written, values only")
bin_of() { echo "$build/bench/bench_$1"; }

say "# quillet benchmark"
say
cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -n1)
libc=$(ldd --version 2>/dev/null | head -n1 || true)
say "Machine: $(nproc) processors${cpu:+ ($cpu)}, $(uname -sm); ${libc:-unknown C library};" \
    "$("$cc" --version | head -n1); $("$cxx" --version | head -n1);" \
    "valgrind: $(valgrind --version 2>/dev/null || echo none)."
say "Commit: $(git -C "$src" rev-parse --short HEAD 2>/dev/null || echo unknown)."
[ $have_before = 1 ] &&
  say "Generated before: the tool at $(git -C "$src" rev-parse --short "$BENCH_BEFORE")."
say

# ---- the parsers -------------------------------------------------------------
lines="short typical long five huge"
declare -A count=([short]=20000 [typical]=5000 [long]=500 [five]=20000
                  [huge]=200)
declare -A args_of
for l in $lines; do
  args_of[$l]=$("$(bin_of handwritten)" "$l" 1 dump | sed -n 's/^arguments //p')
done

# Every program runs in the same environment: getopt reads it on every
# fresh scan, and the dynamic loader at start-up.
clean_env=(env -i PATH=/usr/bin:/bin)

# Runs the rest of the arguments under callgrind into profile $1, with lazy
# binding when $2 is lazy, without when it is now; writes the costs of its
# functions beside it.
callgrind() {
  local out=$1 bind=$2
  shift 2
  local set=()
  [ "$bind" = now ] && set=(LD_BIND_NOW=1)
  "${clean_env[@]}" "${set[@]}" valgrind --tool=callgrind \
    --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log" \
    || { cat "$out.log" >&2; exit 1; }
  awk -f "$src/bench/profile.awk" "$out" >"$out.costs"
}

# Total instructions of profile $1.
total() { sed -n 's/^summary: *//p' "$1" | awk '{print $1}'; }

# Instructions of one run of a program under callgrind, in the caller's
# environment, without lazy binding (for the tool).
instructions() {
  local out=$work/cg.$$.$RANDOM
  LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
    >/dev/null 2>"$out.log" || { cat "$out.log" >&2; exit 1; }
  total "$out"
  rm -f "$out" "$out.log"
}

# The functions of profile $1 less those of profile $2, over $3: lines of
# cost, calls, object and function (tab-separated), costliest first.
difference() {
  awk -F'\t' -v n="$3" '
    NR == FNR { cost[$3 "\t" $4] -= $1; calls[$3 "\t" $4] -= $2; next }
    { cost[$3 "\t" $4] += $1; calls[$3 "\t" $4] += $2 }
    END {
      for (k in cost)
        if (cost[k] != 0 || calls[k] != 0)
          printf "%.1f\t%.2f\t%s\n", cost[k] / n, calls[k] / n, k
    }' "$2.costs" "$1.costs" | sort -t"$(printf '\t')" -k1,1gr
}

# The kinds of function that a difference (on standard input) of program $1
# goes to: the end of a row of the table of kinds, the costliest function
# last.
kinds() {
  awk -F'\t' -v program="$(basename "$1")" '
    function kind(object, fn) {
      if (object == program) return 1
      if (object ~ /^ld-linux/) return 8
      if (object !~ /^libc\./) return 7
      if (fn ~ /getopt|argp|^parser_|^group_|convert_options|calc_sizes|option_is|^exchange$|process_long_option|getenv/) return 2
      if (fn ~ /malloc|free|realloc|calloc|^_int_|tcache|sysmalloc|unlink_chunk|brk|morecore|^arena|alloc_perturb/) return 3
      if (fn ~ /strlen|memcpy|memmove|mempcpy|strdup|strndup|strcpy|stpcpy|memset/) return 4
      if (fn ~ /strto|mpn|round_and_return/) return 5
      if (fn ~ /strcmp|strncmp|strchr|memchr|strrchr|strspn|strcspn|strpbrk|memcmp|strstr/) return 6
      return 7
    }
    { cost[kind($3, $4)] += $1; all += $1
      if (top == "") { top = $4; top_cost = $1 } }
    END {
      for (k = 1; k <= 8; ++k) printf "| %.0f ", cost[k]
      printf "| `%s` %.0f (%.0f%%) |\n", top, top_cost,
             all ? 100 * top_cost / all : 0
    }'
}
kinds_header="| program | getopt, argp | malloc, free | copies, clears | numbers | compares | other libc | ld.so | costliest function |"
kinds_rule="|---:|---:|---:|---:|---:|---:|---:|---:|---|"

# Nanoseconds per parse, best of three runs.
per_parse_time() {
  local n=$(( ${count[$2]} * 50 )) best='' t
  for _ in 1 2 3; do
    t=$("$1" "$2" "$n" time)
    best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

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

# Table of measure $1 (the name of an array indexed by peer.line), with the
# ratios of the generated parser to the hand-written one and to argp, and of
# the three that keep the same information to the minimal one.
measure_table() {
  local -n m=$1
  local l p row
  row="| line | arguments |"
  for p in $peers; do row="$row ${title[$p]} |"; done
  say "$row generated / hand-written | generated / argp | generated / minimal | hand-written / minimal | argp / minimal |"
  row="|---|---:|"
  for p in $peers; do row="$row---:|"; done
  say "$row---:|---:|---:|---:|---:|"
  for l in $lines; do
    row="| $l | ${args_of[$l]} |"
    for p in $peers; do row="$row ${m[$p.$l]} |"; done
    row="$row $(ratio "${m[generated.$l]}" "${m[handwritten.$l]}") |"
    row="$row $(ratio "${m[generated.$l]}" "${m[argp.$l]}") |"
    row="$row $(ratio "${m[generated.$l]}" "${m[minimal.$l]}") |"
    row="$row $(ratio "${m[handwritten.$l]}" "${m[minimal.$l]}") |"
    row="$row $(ratio "${m[argp.$l]}" "${m[minimal.$l]}") |"
    say "$row"
  done
  say
}

if [ $have_parser = 0 ]; then
  say "## The parsers"
  say
  if [ $have_source = 0 ]; then
    say "Not measured: the tool writes no C source yet (only the header)."
  else
    say "Not measured: the generated source does not compile yet."
  fi
  say
else
  # Every peer that keeps the same information must read every line as the
  # generated parser does (the minimal one too, through its dump, which
  # converts its texts with the hand-written parser).
  check_peers="handwritten argp minimal"
  [ $have_before = 1 ] && check_peers="before $check_peers"
  for l in $lines; do
    for p in $check_peers; do
      if ! diff <("$bin_gen" "$l" 1 dump) <("$(bin_of $p)" "$l" 1 dump) \
             >"$work/diff"; then
        say "The generated and the $p parser disagree on the $l line:" >&2
        cat "$work/diff" >&2
        exit 1
      fi
    done
  done
  # ... and the ones that check must accept and refuse the same other lines.
  while read -ra words; do
    g=0; "$bin_gen" -- "${words[@]}" >/dev/null 2>&1 || g=$?
    for p in ${check_peers% minimal}; do
      h=0; "$(bin_of $p)" -- "${words[@]}" >/dev/null 2>&1 || h=$?
      if [ $g != $h ]; then
        say "The generated and the $p parser disagree on '${words[*]}':" \
            "status $g and $h" >&2
        exit 1
      fi
    done
  done <<'LINES'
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
-i a --mode s
-i a --mode=fa
-i a -z -X
-i a -z -z
-i a --bogus
-i a -D
-i a -x a,b, -x ,,c
-i a -I x -I y --include=z -D A=1
LINES

  say "## The parsers"
  say
  declare -A per whole alone fixups
  if [ $have_valgrind = 1 ]; then
    for l in $lines; do
      mapfile -t words < <("$bin_gen" words "$l")
      for p in $peers; do
        b=$(bin_of "$p")
        n=${count[$l]}
        callgrind "$work/n.$p.$l" now "$b" "$l" "$n"
        callgrind "$work/z.$p.$l" now "$b" "$l" 0
        per[$p.$l]=$(awk -v f="$(total "$work/n.$p.$l")" \
                         -v z="$(total "$work/z.$p.$l")" -v n="$n" \
                         'BEGIN { printf "%.0f", (f - z) / n }')
        callgrind "$work/o.$p.$l" lazy "$b" once "${words[@]}"
        callgrind "$work/e.$p.$l" lazy "$b" none "${words[@]}"
        whole[$p.$l]=$(total "$work/o.$p.$l")
        # shellcheck disable=SC2034  # read by measure_table, by name
        alone[$p.$l]=$(( whole[$p.$l] - $(total "$work/e.$p.$l") ))
        fixups[$p.$l]=$(difference "$work/o.$p.$l" "$work/e.$p.$l" 1 \
                        | awk -F'\t' '$4 == "_dl_fixup" { printf "%.0f", $2 }')
      done
    done
    unit="instructions (callgrind)"
  else
    for l in $lines; do
      for p in $peers; do
        per[$p.$l]=$(per_parse_time "$(bin_of "$p")" "$l")
      done
    done
    unit="nanoseconds (wall clock, best of 3)"
  fi

  say "### Per parse"
  say
  if [ $have_valgrind = 1 ]; then
    say "Unit: $unit per parse, without lazy binding (LD_BIND_NOW=1)."
  else
    say "Unit: $unit per parse."
  fi
  say
  measure_table per
  say "Targets: generated / hand-written at most $target_ratio and" \
      "generated / argp at most 1 on every line.  Hand-written and argp" \
      "keep the same information as the generated structure (the argument" \
      "texts as typed included); minimal and values only are for scale."
  say

  if [ $have_valgrind = 1 ]; then
    say "### A whole process doing one parse"
    say
    say "Unit: instructions of the whole process (dynamic loader, C library" \
        "start-up, one parse of its own arguments, freeing the result), lazy" \
        "binding on."
    say
    measure_table whole
    say "The same less the same program run without the parse (the parse" \
        "with the first call of everything it uses):"
    say
    measure_table alone
    say "Target: generated / hand-written at most $target_ratio (argp's" \
        "ratio is only reported).  Lazy-binding resolutions in the parse" \
        "(one for each distinct library function it calls first):"
    say
    row="| line |"
    for p in $peers; do row="$row ${title[$p]} |"; done
    say "$row"
    row="|---|"
    for p in $peers; do row="$row---:|"; done
    say "$row"
    for l in $lines; do
      row="| $l |"
      for p in $peers; do row="$row ${fixups[$p.$l]:-0} |"; done
      say "$row"
    done
    say

    say "### What the instructions go to"
    say
    say "Self costs of the functions, added up by kind: the program's own code" \
        "(the parser and the driver), then the C library's getopt and argp" \
        "(with getenv, which getopt calls on every fresh scan), malloc and" \
        "free, strlen, memcpy, strdup and memset, the number conversions," \
        "the string compares and searches, the rest of the C library, and" \
        "the dynamic loader (lazy binding)."
    say
    for what in per alone; do
      if [ $what = per ]; then
        say "Per parse (run of N parses less run of 0, over N):"
      else
        say "The parse in a fresh process (the process less the process" \
            "without the parse):"
      fi
      say
      say "| line | parser $kinds_header"
      say "|---|---$kinds_rule"
      for l in $lines; do
        for p in $peers; do
          if [ $what = per ]; then
            d=$(difference "$work/n.$p.$l" "$work/z.$p.$l" "${count[$l]}")
          else
            d=$(difference "$work/o.$p.$l" "$work/e.$p.$l" 1)
          fi
          say "| $l | ${title[$p]} $(kinds "$(bin_of "$p")" <<<"$d")"
        done
      done
      say
    done

    for l in $lines; do
      over=$(awk -v g="${per[generated.$l]}" -v h="${per[handwritten.$l]}" \
                 -v a="${per[argp.$l]}" -v t="$target_ratio" \
                 'BEGIN { print (g > t * h || g > a) }')
      [ "$over" = 1 ] || [ "${BENCH_ANNOTATE:-0}" = 1 ] || continue
      out=$work/n.generated.$l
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
  while read -r name s flags; do
    obj=$work/object.o
    best=
    for _ in $(seq "$repeat"); do
      t0=$(now_ns)
      # shellcheck disable=SC2086
      "$cc" -O2 -std=c99 -I"$gen_dir" -I"$src/bench" $flags -c "$s" -o "$obj"
      t1=$(now_ns)
      t=$(( t1 - t0 ))
      [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
    done
    text=$(size "$obj" | awk 'NR == 2 { print $1 }')
    say "| $name | $text | $(awk -v t="$best" 'BEGIN { printf "%.3f", t / 1e9 }') |"
  done <<SOURCES
bench_cmdline.c $gen_dir/bench_cmdline.c
handwritten.c $src/bench/handwritten.c
handwritten.c,argp $src/bench/handwritten.c -DHW_ARGP
minimal.c $src/bench/minimal.c
bench_main.c $src/bench/bench_main.c -DBENCH_GENERATED
SOURCES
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
