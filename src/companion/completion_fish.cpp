// The fish completion script: one function that prints the candidates,
// registered with `complete -c <command> -f -a`.  Fish gives the words
// before the cursor already unquoted (commandline -opc); the function reads
// them as the parser does and prints one candidate a line, with its help
// text after a tab.  Every text of the description stands in single quotes,
// where fish expands nothing; a value that holds a line feed or a tab
// cannot be one line of that output and is left out.
#include "companion/completion.h"

#include <string>
#include <vector>

#include "companion/completion_table.h"
#include "companion/shell_quote.h"

namespace {

const char *const fish_script = R"(# fish completion for @COMMAND@, written by qsp from its option description.
# Install it as @COMMAND@.fish in a directory of $fish_complete_path, or
# source it.

# Succeeds when $argv[2] starts with $argv[1] (compared as text, not as a
# pattern).
function @FUNCTION@_starts
    set -l head (string sub -l (string length -- "$argv[1]") -- "$argv[2]")
    test "$head" = "$argv[1]"
end

# Prints the option that the long name $argv[1] selects among the names
# $argv[2..]: the option of that name, else the only option whose name
# starts with it; 0 for none.
function @FUNCTION@_long
    set -l name $argv[1]
    set -e argv[1]
    set -l found 0
    set -l count 0
    for i in (seq (count $argv))
        test -n "$argv[$i]"; or continue
        if test "$argv[$i]" = "$name"
            echo $i
            return
        end
        if @FUNCTION@_starts "$name" "$argv[$i]"
            set found $i
            set count (math $count + 1)
        end
    end
    test $count -eq 1; or set found 0
    echo $found
end

function @FUNCTION@
    # One entry per option, in the description's order: long and short name,
    # argument (n none, r required, o optional only attached), what completes
    # it (v accepted values, f file names, n nothing), where its values start
    # in `values` and how many there are, mode and group numbers (0: none),
    # repeatable, hidden; the help texts.
@TABLES@
    set -l words (commandline -opc)
    set -l cur (commandline -ct | string unescape 2>/dev/null)
    or set cur (commandline -ct)
    set -l used
    set -l groupby
    set -l modeused
    set -l expect 0
    set -l ddash 0

    # The words before the current one, as the parser reads them.
    for w in $words[2..-1]
        if test $expect -ne 0
            set expect 0
            continue
        end
        if test "$w" = --
            set ddash 1
            break
        end
        set -l given
        if string match -q -- '--*' "$w"
            set -l name (string replace -r -- '^--([^=]*).*$' '$1' "$w")
            set -l o (@FUNCTION@_long "$name" $longs)
            if test $o -ne 0
                set given $o
                if test $args[$o] = r; and not string match -q -- '*=*' "$w"
                    set expect $o
                end
            end
        else if string match -q -- '-?*' "$w"
            set -l letters (string split '' -- (string sub -s 2 -- "$w"))
            for k in (seq (count $letters))
                set -l o (contains -i -- $letters[$k] $shorts)
                or continue
                set -a given $o
                test $args[$o] = n; and continue
                if test $args[$o] = r; and test $k -eq (count $letters)
                    set expect $o
                end
                break
            end
        end
        for o in $given
            set used[$o] 1
            if test $groups[$o] -ne 0; and test -z "$groupby[$groups[$o]]"
                set groupby[$groups[$o]] $o
            end
            test $modes[$o] -ne 0; and set modeused[$modes[$o]] 1
        end
    end

    # The current word: the argument of an option (0: an operand, -1:
    # options), the text before that argument in the word, and what was
    # typed of it.
    set -l option -1
    set -l before ''
    set -l typed $cur
    if test $expect -ne 0
        set option $expect
    else if test $ddash -ne 0; or not string match -q -- '-*' "$cur"
        set option 0
    else if string match -q -- '--*=*' "$cur"
        set -l name (string replace -r -- '^--([^=]*)=.*$' '$1' "$cur")
        set option (@FUNCTION@_long "$name" $longs)
        test $option -ne 0; and test $args[$option] != n; or return
        set before --$name=
        set typed (string sub -s (math (string length -- "$before") + 1) -- "$cur")
    else if not string match -q -- '--*' "$cur"
        set -l letters (string split '' -- (string sub -s 2 -- "$cur"))
        for k in (seq (math (count $letters) - 1))
            set -l o (contains -i -- $letters[$k] $shorts)
            or continue
            test $args[$o] = n; and continue
            set option $o
            set before (string sub -l (math $k + 1) -- "$cur")
            set typed (string sub -s (math $k + 2) -- "$cur")
            break
        end
    end

    if test $option -eq -1
        for i in (seq (count $longs))
            test $hidden[$i] -eq 0; or continue
            test $repeat[$i] -eq 1; or test -z "$used[$i]"; or continue
            if test $groups[$i] -ne 0; and test -n "$groupby[$groups[$i]]"
                test "$groupby[$groups[$i]]" -eq $i; or continue
            end
            set -l other 0
            if test $modes[$i] -ne 0
                for m in (seq (count $modeused))
                    test -n "$modeused[$m]"; and test $m -ne $modes[$i]; and set other 1
                end
            end
            test $other -eq 0; or continue
            set -l candidates
            test -n "$shorts[$i]"; and set -a candidates -$shorts[$i]
            if test -n "$longs[$i]"
                set -a candidates --$longs[$i]
                test $args[$i] = n; or set -a candidates --$longs[$i]=
            end
            for candidate in $candidates
                @FUNCTION@_starts "$cur" "$candidate"; and printf '%s\t%s\n' $candidate $helps[$i]
            end
        end
    else if test $option -eq 0; or test $kinds[$option] = f
        for path in (__fish_complete_path "$typed")
            printf '%s%s\n' $before $path
        end
    else if test $kinds[$option] = v; and test $vcount[$option] -gt 0
        set -l last (math $vstart[$option] + $vcount[$option] - 1)
        for value in $values[$vstart[$option]..$last]
            @FUNCTION@_starts "$typed" "$value"; and printf '%s%s\n' $before $value
        end
    end
end

complete -c @COMMAND_WORD@ -f -a '(@FUNCTION@)'
)";

std::string tables(const completion_table &table) {
  column_style style;
  style.long_name = style.short_name = style.help = style.value = fish_single_quoted;
  // fish reads candidates one a line: a value with a line feed or a tab
  // cannot be offered.
  style.keeps_value = [](const std::string &value) {
    return value.find_first_of("\n\t") == std::string::npos;
  };
  const completion_columns c = make_columns(table, style);
  std::string out;
  const struct {
    const char *name;
    const std::vector<std::string> &words;
  } arrays[] = {{"longs", c.longs},   {"shorts", c.shorts}, {"args", c.args},
                {"kinds", c.kinds},   {"helps", c.helps},   {"values", c.values},
                {"vstart", c.vstart}, {"vcount", c.vcount}, {"modes", c.modes},
                {"groups", c.groups}, {"repeat", c.repeat}, {"hidden", c.hidden}};
  for (const auto &array : arrays) {
    if (!out.empty()) out += '\n';
    write_array(out, std::string("    set -l ") + array.name, array.words, true, 8, " \\", "");
  }
  return out;
}

}  // namespace

std::string completion_fish(const description &desc, const completion_options &options) {
  const completion_table table = make_completion_table(desc, options);
  return fill_script("fish completion", fish_script,
                     {{"COMMAND", table.command},
                      {"COMMAND_WORD", fish_single_quoted(table.command)},
                      {"FUNCTION", "__qsp_complete_" + table.identifier},
                      {"TABLES", tables(table)}});
}
