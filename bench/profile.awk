# Reads a callgrind output file (one event, Ir) and prints one line per
# function: its self cost, the number of times it was called, its object
# (file name only) and its name, separated by tabs.  Used by run.sh, which
# subtracts the profile of a run without parse from that of a run with.
#
#   awk -f profile.awk callgrind.out
#
# In the file, "ob=", "fn=", "cob=" and "cfn=" name the current object,
# function, and callee; a name is written once as "(id) name", later as
# "(id)".  A cost line is a position and the cost; the cost line right after
# "calls=" is the inclusive cost of that call, not the caller's own.
function name_of(kind, entry,    id, rest) {
  id = entry
  sub(/\).*/, ")", id)
  rest = substr(entry, length(id) + 1)
  sub(/^ +/, "", rest)
  if (rest != "")
    names[kind, id] = rest
  return names[kind, id]
}
function base(path) {
  sub(/.*\//, "", path)
  return path
}
/^ob=/  { object = base(name_of("ob", substr($0, 4))); next }
/^cob=/ { callee_object = base(name_of("ob", substr($0, 5))); next }
/^fn=/  { fn = name_of("fn", substr($0, 4)); key = object "\t" fn; callee_object = object; next }
/^cfn=/ { callee = callee_object "\t" name_of("fn", substr($0, 5)); next }
/^calls=/ {
  split(substr($0, 7), f, " ")
  calls[callee] += f[1]
  skip = 1
  callee_object = object
  next
}
/^[0-9+*-]/ {
  if (skip) { skip = 0; next }
  self[key] += $NF
  next
}
END {
  for (k in self) seen[k] = 1
  for (k in calls) seen[k] = 1
  for (k in seen) {
    split(k, p, "\t")
    printf "%d\t%d\t%s\t%s\n", self[k], calls[k], p[1], p[2]
  }
}
