// The zsh completion script: a completion function for compsys, loadable
// from $fpath as _<command> or sourced after compinit.  It reads the words
// before the cursor (unquoted with the (Q) flag, which expands nothing) as
// the parser does and hands the candidates to _describe, compadd and
// _files, which quote what they insert.  Option names reach _describe with
// their colons escaped; values reach compadd as plain words.
#include "companion/completion.h"

#include <string>
#include <vector>

#include "companion/completion_table.h"
#include "companion/shell_quote.h"

namespace {

// Writes the zsh completion script by filling the holes of one fixed text with data from the
// completion table. completion_zsh builds the table once; subcommands and tables turn it into
// array literals, tables handing option_arrays to write_dispatch as the writer of each option
// list. In the script, the main function declares the arrays as locals and its helpers read and
// set them through zsh's dynamic scoping, so _options '' has to run before any lookup. The loop
// over the earlier words then fills used, groupby and modeused, which decide what is offered for
// the current word.
const char *const zsh_script = R"(#compdef @COMMAND@
# zsh completion for @COMMAND@, written by qsp from its option description.
# Install it as _@COMMAND@ in a directory of $fpath, or source it after
# compinit.

# Sets `found` to the option that the long name $1 selects: the option of
# that name, else the only option whose name starts with $1; 0 for none.
@FUNCTION@_long() {
  local -i i count=0
  found=0
  for (( i = 1; i <= $#longs; i++ )); do
    [[ -n $longs[i] ]] || continue
    if [[ $longs[i] == "$1" ]]; then
      found=i
      return
    fi
    if [[ $longs[i] == "$1"* ]]; then
      found=i
      (( count++ ))
    fi
  done
  (( count == 1 )) || found=0
}

# Sets `found` to the option whose short name is $1; 0 for none.
@FUNCTION@_short() {
  found=${shorts[(ie)$1]}
  (( found <= $#shorts )) || found=0
}

# Records that option $1 was given.
@FUNCTION@_use() {
  used[$1]=1
  if (( groups[$1] && ! groupby[groups[$1]] )); then
    groupby[groups[$1]]=$1
  fi
  if (( modes[$1] )); then
    modeused[modes[$1]]=1
  fi
}

# Succeeds when option $1 may still be given: it is not hidden, not given
# already unless repeatable, no other member of its group was given, and no
# option of another mode.
@FUNCTION@_offered() {
  local -i m
  (( ! hidden[$1] )) || return 1
  (( repeat[$1] || ! used[$1] )) || return 1
  if (( groups[$1] && groupby[groups[$1]] && groupby[groups[$1]] != $1 )); then
    return 1
  fi
  if (( modes[$1] )); then
    for (( m = 1; m <= $#modeused; m++ )); do
      (( ! modeused[m] || m == modes[$1] )) || return 1
    done
  fi
  return 0
}

# Completes the argument of option $1 (0: an operand) that follows the
# first $2 characters of the current word.
@FUNCTION@_argument() {
  local -a choices
  (( $2 )) && compset -p $2
  if (( $1 == 0 )) || [[ $kinds[$1] == f ]]; then
    _files
  elif [[ $kinds[$1] == v ]]; then
    choices=("${(@)values[vstart[$1],vstart[$1]+vcount[$1]-1]}")
    compadd -a choices
  else
    return 1
  fi
}

# Sets the option arrays to those of the command $1 and succeeds; for a
# word that is no command, to the program's own and fails.  One entry per
# option in the description's order: long and short name, argument (n none,
# r required, o optional only attached), what completes it (v accepted
# values, f file names, n nothing), where its values start in `values` and
# how many there are, mode and group numbers (0: none), repeatable, hidden;
# the help texts.
@FUNCTION@_options() {
@TABLES@
}

@FUNCTION@() {
  local -a subcommands longs shorts args kinds helps values
  local -a vstart vcount modes groups repeat hidden
  local -a used groupby modeused plain attached
  local w cur=$PREFIX name
  local -i i k found expect=0 ddash=0 operands=0
  # The program's commands with their help (none: it takes none).
@SUBCOMMANDS@
  @FUNCTION@_options ''

  # The words before the current one, as the parser reads them.  The first
  # operand, when it names a command, selects that command's options for
  # the words after it.
  for (( i = 2; i < CURRENT; i++ )); do
    w=${(Q)words[i]}
    if (( expect )); then
      expect=0
      continue
    fi
@COMMAND_SCAN@    case $w in
      (--)
        ddash=1
        break
        ;;
      (--*)
        name=${w#--}
        @FUNCTION@_long "${name%%=*}"
        if (( found )); then
          @FUNCTION@_use $found
          [[ $args[found] == r && $w != *=* ]] && expect=found
        fi
        ;;
      (-?*)
        for (( k = 2; k <= $#w; k++ )); do
          @FUNCTION@_short "$w[k]"
          (( found )) || continue
          @FUNCTION@_use $found
          [[ $args[found] == n ]] && continue
          [[ $args[found] == r ]] && (( k == $#w )) && expect=found
          break
        done
        ;;
      (*)
        if (( operands++ == 0 )) && @FUNCTION@_options "$w"; then
          used=() groupby=() modeused=()
        fi
        ;;
    esac
  done
@COMMAND_STOP@
  # The current word.
  if (( $#subcommands && ! operands && ! ddash && ! expect )) && [[ $cur != -* ]]; then
    _describe -t commands command subcommands
    return
  fi
  if (( expect )); then
    @FUNCTION@_argument $expect 0
    return
  fi
  if (( ddash )) || [[ $cur != -* ]]; then
    @FUNCTION@_argument 0 0
    return
  fi
  if [[ $cur == --*=* ]]; then
    name=${cur#--}
    @FUNCTION@_long "${name%%=*}"
    (( found )) && [[ $args[found] != n ]] || return 1
    name=${cur%%=*}
    @FUNCTION@_argument $found $(( $#name + 1 ))
    return
  fi
  if [[ $cur != --* ]]; then
    for (( k = 2; k < $#cur; k++ )); do
      @FUNCTION@_short "$cur[k]"
      (( found )) || continue
      [[ $args[found] == n ]] && continue
      @FUNCTION@_argument $found $k
      return
    done
  fi
  for (( i = 1; i <= $#longs; i++ )); do
    @FUNCTION@_offered $i || continue
    [[ -n $shorts[i] ]] && plain+=("-$shorts[i]:$helps[i]")
    [[ -n $longs[i] ]] || continue
    name=${${longs[i]//\\/\\\\}//:/\\:}
    plain+=("--$name:$helps[i]")
    [[ $args[i] == n ]] || attached+=("--$name=:$helps[i]")
  done
  _describe -t options option plain -- attached -S ''
}

if [[ $funcstack[1] == @FUNCTION@ ]]; then
  @FUNCTION@ "$@"
else
  compdef @FUNCTION@ @COMMAND@
fi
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
        @FUNCTION@_options "$w" || return 1
        used=() groupby=() modeused=()
        continue
      fi
    fi
)";

// This runs after the word loop, where lead is still 1 only if a "--" came before the command and
// no word followed it. Without the test, a current word such as "-x" would fall through to the
// option candidates. The text has no hole, so it must not go through fill_script with a FUNCTION
// field, which would throw.
const char *const own_command_stop = R"(
  # The current word after a "--" before the command is the command, and
  # no command starts with '-'.
  (( lead )) && [[ $cur == -* ]] && return 1
)";

// The option arrays of one command, each line indented by `indent`.
std::string option_arrays(const std::vector<completion_entry> &options,
                          const std::string &indent) {
  // first_value keeps its default of 1 because zsh arrays count from 1. If the first option has
  // two accepted values and the second three, their starts are 1 and 3, and _argument slices
  // values[3,5] for the second.
  column_style style;
  style.long_name = style.short_name = style.help = style.value = sh_single_quoted;
  // The structs below hold references into c, so it must outlive the loop that reads them.
  const completion_columns c = make_columns(options, style);
  std::string out;
  // Each name must also be declared local in the script's main function. An assignment to an
  // undeclared name inside a zsh function would create a global in the user's shell.
  const struct {
    const char *name;
    const std::vector<std::string> &words;
  } arrays[] = {{"longs", c.longs},   {"shorts", c.shorts}, {"args", c.args},
                {"kinds", c.kinds},   {"helps", c.helps},   {"values", c.values},
                {"vstart", c.vstart}, {"vcount", c.vcount}, {"modes", c.modes},
                {"groups", c.groups}, {"repeat", c.repeat}, {"hidden", c.hidden}};
  for (const auto &array : arrays) {
    // Newlines go between the arrays and none follows the last, because the texts that
    // write_dispatch puts after them, branch_end, fallback_end and plain_end, begin with one.
    if (!out.empty()) out += '\n';
    // Wrapped words sit two blanks deeper than the array name, at 8 inside a case branch indented
    // by 6. The continuation is empty because a zsh array literal may span lines without a
    // backslash.
    write_array(out, indent + array.name + "=(", array.words, false, indent.size() + 2, "",
                ")");
  }
  return out;
}

// _describe reads "name:help"; a command name holds no colon.
std::string subcommands(const completion_table &table) {
  std::vector<std::string> names;
  // Name and help are quoted together as one word, so blanks in the help do not split the array
  // element. A command without help is written without the colon.
  for (const completion_command &command : table.subcommands)
    names.push_back(sh_single_quoted(command.help.empty() ? command.name
                                                          : command.name + ":" + command.help));
  std::string out;
  // Without commands this leaves an empty array, so the script's $#subcommands test fails and the
  // first operand completes as an ordinary argument.
  write_array(out, "  subcommands=(", names, false, 4, "", ")");
  // Only the two own-command fragments read lead, so it is declared only with them. This hole
  // stands before the word loop, as the scan tests lead on its first pass.
  if (table.own_commands) out += "\n  local -i lead=0";
  return out;
}

// Writes the body of the script's _options function. Its exit status matters: the word loop clears
// the record of used options only when a word named a command, and with own commands a failure
// ends the completion.
std::string tables(const completion_table &table) {
  dispatch_style style;
  // For a command add the branch reads ('add'), then its arrays indented by six blanks, then the
  // closing ;;. A branch needs no return, since its last assignment leaves status 0.
  style.open = "  case $1 in\n";
  style.branch_head = "    (";
  style.branch_tail = ")\n";
  style.branch_end = "\n      ;;\n";
  // The catch-all must stay the last branch because case takes the first match. It also serves the
  // initial call with an empty word, which loads the program's own options and ignores the
  // failure.
  style.fallback_head = "    (*)\n";
  style.fallback_end = "\n      return 1\n      ;;\n";
  style.close = "  esac";
  // With no commands every word is a non-command, so the function sets the same arrays each time
  // and fails.
  style.plain_end = "\n  return 1";
  style.branch_indent = "      ";
  style.plain_indent = "  ";
  style.quote = sh_single_quoted;
  style.arrays = option_arrays;
  return write_dispatch(table, style);
}

}  // namespace

// Quoting is all that is left to do here, since the table already holds decoded texts and checked
// names. An std::invalid_argument from make_completion_table passes through to the caller.
std::string completion_zsh(const description &desc, const completion_options &options) {
  const completion_table table = make_completion_table(desc, options);
  // The plain command name is used rather than table.identifier, because zsh allows '-', '.' and
  // '+' in function names and compsys loads a function from the file of the same name: my-tool
  // gives _my-tool.
  const std::string function = "_" + table.command;
  const bool own = table.own_commands;
  // Both command holes get a field even when it is empty, as a hole without one throws
  // std::logic_error. The scan fragment has its own FUNCTION hole filled first, before it is
  // inserted as finished text.
  return fill_script("zsh completion", zsh_script,
                     {{"COMMAND", table.command},
                      {"FUNCTION", function},
                      {"SUBCOMMANDS", subcommands(table)},
                      {"COMMAND_SCAN",
                       own ? fill_script("zsh completion", own_command_scan,
                                         {{"FUNCTION", function}})
                           : ""},
                      {"COMMAND_STOP", own ? own_command_stop : ""},
                      {"TABLES", tables(table)}});
}
