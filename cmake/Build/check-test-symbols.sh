#!/bin/sh
# Fails when two folders linked into one test program define a function of the same name in
# different places (a fixture class or a helper of the same name in each), which the linker would
# otherwise join into one without a word, so that one folder's tests ran the other's code.
# Only names the tests introduce are looked at (the game's and the libraries' names are defined
# once, in their headers); a name defined in one header that both folders include is one definition.
# Usage: check-test-symbols.sh <nm> <source root> <folder list> <program>; the list has one line
# per folder: its name, then its object files.
set -eu
nm=$1
root=$2
list=$3
program=$4
tab=$(printf '\t')

# Every word of the game's and the engine's code: a name starting with one of them is not the tests'.
grep -rhoE '[A-Za-z_][A-Za-z_0-9]*' "$root/Source" "$root/Engine" | sort -u >"$list.words"

# The functions each folder defines, each with the file its definition starts in.
while read -r folder objects; do
  [ -n "$objects" ] || continue
  for object in $objects; do
    "$nm" -g -l --defined-only "$object" |
      awk -v folder="$folder" 'NF == 4 && $2 ~ /^[TW]$/ {
        sub(/:[0-9]+$/, "", $4)
        while (sub(/\/[^\/]+\/\.\.\//, "/", $4)) {}
        print $3 "\t" folder "\t" $4
      }'
  done
done <"$list" | sort -t "$tab" -k1,1 -k2,2 -u >"$list.defined"

# Names defined in more than one folder, with the readable form's first word.
awk -F "$tab" '{ count[$1]++ } END { for (name in count) if (count[name] > 1) print name }' "$list.defined" |
  sort >"$list.shared"
c++filt <"$list.shared" | sed -e 's/^non-virtual thunk to //' -e 's/^\([A-Za-z_][A-Za-z_0-9]*\).*/\1/' >"$list.heads"

# A clash: a name of the tests whose definitions start in different files.
paste "$list.shared" "$list.heads" | awk -F "$tab" -v words="$list.words" -v defined="$list.defined" '
  BEGIN { while ((getline word < words) > 0) known[word] = 1 }
  !($2 in known) { ours[$1] = 1 }
  END {
    while ((getline line < defined) > 0) {
      split(line, field, "\t")
      name = field[1]
      if (!(name in ours) || name in told) continue
      if (!(name in first)) { first[name] = field[3]; where[name] = field[2]; continue }
      if (field[3] != first[name]) {
        print name "\t" where[name] ": " first[name] "\t" field[2] ": " field[3]
        told[name] = 1
      }
    }
  }' >"$list.clashes"
if [ -s "$list.clashes" ]; then
  echo "$program: test folders define these differently under one name; rename one of them or keep it in an anonymous namespace:"
  while IFS="$tab" read -r name here there; do
    printf '  %s\n    %s\n    %s\n' "$(echo "$name" | c++filt)" "$here" "$there"
  done <"$list.clashes"
  exit 1
fi
