// The bash completion script: one function registered with `complete -F`.
// It rebuilds the words the way the command sees them (bash splits
// "--name=value" and "a:b" at the characters of COMP_WORDBREAKS), reads
// the words before the cursor as the parser does and fills COMPREPLY with
// the part of each candidate that follows bash's own current word.
// Candidates are written as typed words (bash_word), so a value with
// blanks or dollars is inserted quoted and never expanded, and the script
// matches them with [[ == ]] against quoted words only: no word list is
// ever handed to compgen -W, which would expand it.  Every variable it
// reads is set first, so the script works under `set -u` as well.
#include "companion/completion.h"

#include <string>
#include <vector>

#include "companion/completion_table.h"
#include "companion/shell_quote.h"

namespace {

// A name in capitals between two at signs is a field for fill_script; other at signs, as in
// ${longs[@]}, are copied. The helpers read and set the locals of the main function, which bash
// lets a called function see, so they work only when called from it. With `--color=re` split at
// the `=`, the pieces are joined again, strip becomes `--color=`, the candidate `--color=red` is
// matched whole and `red` goes into COMPREPLY. In `-vofi`, where v takes no argument and o takes
// one, the argument typed so far is `fi`.
const char *const bash_script = R"(# bash completion for @COMMAND@, written by qsp from its option description.
# Source it, or install it as a bash-completion file named @COMMAND@.

# Sets `found` to the option that the long name $1 selects: the option of
# that name, else the only option whose name starts with $1; -1 for none.
@FUNCTION@_long() {
  local i count=0
  found=-1
  for (( i = 0; i < ${#longs[@]}; i++ )); do
    [[ -n ${longs[i]} ]] || continue
    if [[ ${longs[i]} == "$1" ]]; then
      found=$i
      return
    fi
    if [[ ${longs[i]} == "$1"* ]]; then
      found=$i
      (( count++ ))
    fi
  done
  (( count == 1 )) || found=-1
}

# Sets `found` to the option whose short name is $1; -1 for none.
@FUNCTION@_short() {
  local i
  found=-1
  for (( i = 0; i < ${#shorts[@]}; i++ )); do
    if [[ ${shorts[i]} == "$1" ]]; then
      found=$i
      return
    fi
  done
}

# Records that option $1 was given.
@FUNCTION@_use() {
  used[$1]=1
  if [[ ${groups[$1]} != 0 && -z ${groupby[groups[$1]]-} ]]; then
    groupby[groups[$1]]=$1
  fi
  if [[ ${modes[$1]} != 0 ]]; then
    modeused[modes[$1]]=1
  fi
}

# Succeeds when option $1 may still be given: it is not hidden, not given
# already unless repeatable, no other member of its group was given, and no
# option of another mode.
@FUNCTION@_offered() {
  local m
  [[ ${hidden[$1]} == 0 ]] || return 1
  [[ ${repeat[$1]} == 1 || -z ${used[$1]-} ]] || return 1
  if [[ ${groups[$1]} != 0 && -n ${groupby[groups[$1]]-} && ${groupby[groups[$1]]} != "$1" ]]; then
    return 1
  fi
  if [[ ${modes[$1]} != 0 ]]; then
    for m in "${!modeused[@]}"; do
      [[ $m == "${modes[$1]}" ]] || return 1
    done
  fi
  return 0
}

# Adds the candidates for the argument of option $1 (-1: an operand), $2
# being the text before it in the word and $3 the argument typed so far.
@FUNCTION@_argument() {
  local k f
  if [[ $1 == -1 || ${kinds[$1]} == f ]]; then
    while IFS= read -r f; do
      cands+=("$2$f")
    done < <(compgen -f -- "$3")
    # bash marks directories and quotes names when what it inserts is
    # the file name alone.
    (( ${#2} > ${#strip} )) || files=1
  elif [[ ${kinds[$1]} == v ]]; then
    for (( k = vstart[$1]; k < vstart[$1] + vcount[$1]; k++ )); do
      cands+=("$2${values[k]}")
    done
  fi
}

# Sets the option arrays to those of the command $1 and succeeds; for a
# word that is no command, to the program's own and fails.  One entry per
# option in the description's order: long and short name, argument (n none,
# r required, o optional only attached), what completes it (v accepted
# values, f file names, n nothing), where its values start in `values` and
# how many there are, mode and group numbers (0: none), repeatable, hidden.
@FUNCTION@_options() {
@TABLES@
}

@FUNCTION@() {
  local -a words=() cands=() used=() groupby=() modeused=()
  local -a longs shorts args kinds vstart vcount modes groups repeat hidden values
  local line=${COMP_LINE:0:COMP_POINT} w cur strip name found
  local i k n=-1 p=0 q expect=-1 ddash=0 operands=0 files=0 attached=0 nocase=0
  COMPREPLY=()
  # Names and values compare exactly, whatever the user's shell options.
  if shopt -q nocasematch; then
    nocase=1
    shopt -u nocasematch
  fi

  # The words up to the cursor, with the pieces bash split at
  # COMP_WORDBREAKS joined again.
  for (( i = 0; i <= COMP_CWORD; i++ )); do
    w=${COMP_WORDS[i]}
    q=$p
    while [[ ${line:p:1} == [[:space:]] ]]; do
      (( p++ ))
    done
    (( i < COMP_CWORD )) || w=${line:p}
    if (( i > 0 && p == q )); then
      words[n]+=$w
    else
      words[++n]=$w
    fi
    (( p += ${#w} ))
  done
  cur=${words[n]}
  strip=
  if [[ $cur == *"$2" ]]; then
    strip=${cur:0:${#cur}-${#2}}
  fi

  # The program's commands (none: it takes none).
@SUBCOMMANDS@
  @FUNCTION@_options ''

  # The words before the current one, as the parser reads them.  The first
  # operand, when it names a command, selects that command's options for
  # the words after it.
  for (( i = 1; i < n; i++ )); do
    w=${words[i]}
    if (( expect >= 0 )); then
      expect=-1
      continue
    fi
@COMMAND_SCAN@    case $w in
      --)
        ddash=1
        break
        ;;
      --*)
        name=${w:2}
        @FUNCTION@_long "${name%%=*}"
        if (( found >= 0 )); then
          @FUNCTION@_use "$found"
          [[ ${args[found]} == r && $w != *=* ]] && expect=$found
        fi
        ;;
      -?*)
        for (( k = 1; k < ${#w}; k++ )); do
          @FUNCTION@_short "${w:k:1}"
          (( found >= 0 )) || continue
          @FUNCTION@_use "$found"
          [[ ${args[found]} == n ]] && continue
          [[ ${args[found]} == r ]] && (( k + 1 == ${#w} )) && expect=$found
          break
        done
        ;;
      *)
        if (( operands++ == 0 )) && @FUNCTION@_options "$w"; then
          used=() groupby=() modeused=()
        fi
        ;;
    esac
  done
@COMMAND_STOP@
  # The current word.
  if (( ${#subcommands[@]} && ! operands && ! ddash && expect < 0 )) &&
    [[ $cur != -* ]]; then
    cands+=("${subcommands[@]}")
  elif (( expect >= 0 )); then
    @FUNCTION@_argument "$expect" '' "$cur"
  elif (( ddash )) || [[ $cur != -* ]]; then
    @FUNCTION@_argument -1 '' "$cur"
  elif [[ $cur == --*=* ]]; then
    name=${cur:2}
    @FUNCTION@_long "${name%%=*}"
    if (( found >= 0 )) && [[ ${args[found]} != n ]]; then
      @FUNCTION@_argument "$found" "${cur%%=*}=" "${cur#*=}"
    fi
  else
    if [[ $cur != --* ]]; then
      for (( k = 1; k < ${#cur} - 1; k++ )); do
        @FUNCTION@_short "${cur:k:1}"
        (( found >= 0 )) || continue
        [[ ${args[found]} == n ]] && continue
        @FUNCTION@_argument "$found" "${cur:0:k+1}" "${cur:k+1}"
        attached=1
        break
      done
    fi
    if (( ! attached )); then
      for (( i = 0; i < ${#longs[@]}; i++ )); do
        @FUNCTION@_offered "$i" || continue
        [[ -n ${shorts[i]} ]] && cands+=("-${shorts[i]}")
        [[ -n ${longs[i]} ]] || continue
        cands+=("--${longs[i]}")
        [[ ${args[i]} == n ]] || cands+=("--${longs[i]}=")
      done
    fi
  fi

  for w in "${cands[@]}"; do
    [[ $w == "$cur"* ]] && COMPREPLY+=("${w:${#strip}}")
  done
  if (( files )); then
    compopt -o filenames 2>/dev/null
  elif (( ${#COMPREPLY[@]} == 1 )) && [[ ${COMPREPLY[0]} == *= ]]; then
    compopt -o nospace 2>/dev/null
  fi
  (( ! nocase )) || shopt -s nocasematch
  return 0
}

complete -F @FUNCTION@ -- @COMMAND_WORD@
)";

// What the scan of the words adds when the commands are the description's
// own: the generated parser reads the first word that is no option, or the
// word after a "--" before it, as the command, and fails on one that names
// no command.
const char *const own_command_scan = R"(    # The first word that is no option names the command, and so does the
    # word after a "--" before it, whatever it is; after a word that names
    # no command, nothing completes.
    if (( ! operands )); then
      if (( ! lead )) && [[ $w == -- ]]; then
        lead=1
        continue
      fi
      if (( lead )) || [[ $w != -?* ]]; then
        lead=0 operands=1
        if ! @FUNCTION@_options "$w"; then
          unknown=1
          break
        fi
        used=() groupby=() modeused=()
        continue
      fi
    fi
)";

// Here `lead` is still 1 only if the "--" was the last word before the current one, since the scan
// clears it on the next word. That "--" did not set `ddash`, so without this text a current word
// such as `-x` would get option candidates. The early return skips the end of the function, so
// nocasematch has to be restored here too.
const char *const own_command_stop = R"(
  # The current word after a "--" before the command is the command, and
  # no command starts with '-'.
  (( lead )) && [[ $cur == -* ]] && unknown=1
  if (( unknown )); then
    (( ! nocase )) || shopt -s nocasematch
    return 0
  fi
)";

// The option arrays of one command, each line indented by `indent`.
std::string option_arrays(const std::vector<completion_entry> &options,
                          const std::string &indent) {
  // Long names and values are quoted twice: bash_word gives the form a user would type, and
  // sh_single_quoted makes that form a literal of the script. Reading the script removes the outer
  // quotes, so the array holds the typed form, which can be compared with COMP_WORDS, where bash
  // leaves the user's quotes in place.
  column_style style;
  style.long_name = [](const std::string &name) { return sh_single_quoted(bash_word(name)); };
  // No help text reaches the bash script, but make_columns calls style.help for each entry, so it
  // must be set.
  style.short_name = style.help = sh_single_quoted;
  style.value = [](const std::string &value) { return sh_single_quoted(bash_word(value)); };
  // Bash arrays start at index 0. Three options with 2, 0 and 3 accepted values get vstart 0, 2, 2
  // and vcount 2, 0, 3, and the script's loop for the third reads values[2] to values[4].
  style.first_value = 0;
  const completion_columns c = make_columns(options, style);
  std::string out;
  // The struct holds references into `c`, so `c` has to outlive the loop. Each name must be one
  // that the script's main function declares with `local -a`; assigning to another name would
  // leave a global variable in the user's shell.
  const struct {
    const char *name;
    const std::vector<std::string> &words;
  } arrays[] = {{"longs", c.longs},   {"shorts", c.shorts}, {"args", c.args},
                {"kinds", c.kinds},   {"vstart", c.vstart}, {"vcount", c.vcount},
                {"modes", c.modes},   {"groups", c.groups}, {"repeat", c.repeat},
                {"hidden", c.hidden}, {"values", c.values}};
  for (const auto &array : arrays) {
    if (!out.empty()) out += '\n';
    // An array literal may run over several lines in bash, so no continuation sign is needed. A
    // column without words still prints as `values=()`, which clears what an earlier call of the
    // options function put there.
    write_array(out, indent + array.name + "=(", array.words, false, indent.size() + 2, "",
                ")");
  }
  return out;
}

std::string subcommands(const completion_table &table) {
  std::vector<std::string> names;
  for (const completion_command &command : table.subcommands)
    names.push_back(sh_single_quoted(command.name));
  std::string out;
  // The array is declared even when there are no commands: the script tests its length, and 0
  // keeps it from taking the branch that offers commands.
  write_array(out, "  local -a subcommands=(", names, false, 4, "", ")");
  // Only the two texts added for a description's own commands read these. `lead` is 1 between a
  // "--" and the command after it; `unknown` becomes 1 where nothing may be completed.
  if (table.own_commands) out += "\n  local lead=0 unknown=0";
  return out;
}

// Supplies the bash syntax that write_dispatch puts around the arrays. For a command `add` the
// branch `'add')` sets the arrays of that command, and the last branch `*)` sets the program's own
// and returns 1. A matching branch ends with an assignment, whose status is 0, so the caller's
// `if` sees success; a command added after the arrays could change that result.
std::string tables(const completion_table &table) {
  dispatch_style style;
  style.open = "  case $1 in\n";
  style.branch_head = "    ";
  style.branch_tail = ")\n";
  style.branch_end = "\n      ;;\n";
  style.fallback_head = "    *)\n";
  style.fallback_end = "\n      return 1\n      ;;\n";
  style.close = "  esac";
  // With no commands there is no `case`: the arrays are set and the function fails for whatever
  // word it gets, so a first operand does not clear what the scan recorded in `used`, `groupby`
  // and `modeused`.
  style.plain_end = "\n  return 1";
  style.branch_indent = "      ";
  style.plain_indent = "  ";
  style.quote = sh_single_quoted;
  style.arrays = option_arrays;
  return write_dispatch(table, style);
}

}  // namespace

std::string completion_bash(const description &desc, const completion_options &options) {
  const completion_table table = make_completion_table(desc, options);
  // The identifier holds no '.', '+' or '-': the command `g++` gives `_qsp_complete_g__`, to which
  // the helpers add endings such as `_long`.
  const std::string function = "_qsp_complete_" + table.identifier;
  const bool own = table.own_commands;
  // fill_script does not look for fields in the text it inserts, so the scan text has its own
  // FUNCTION field filled before it goes in. COMMAND_SCAN and COMMAND_STOP are passed even when
  // empty, since a field of the template without an entry is an error. The bare command name can
  // stand in a script comment because command_name admits no line feed.
  return fill_script("bash completion", bash_script,
                     {{"COMMAND", table.command},
                      {"COMMAND_WORD", sh_single_quoted(table.command)},
                      {"FUNCTION", function},
                      {"SUBCOMMANDS", subcommands(table)},
                      {"COMMAND_SCAN",
                       own ? fill_script("bash completion", own_command_scan,
                                         {{"FUNCTION", function}})
                           : ""},
                      {"COMMAND_STOP", own ? own_command_stop : ""},
                      {"TABLES", tables(table)}});
}
