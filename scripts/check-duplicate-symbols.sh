#!/usr/bin/env bash
# Fails when two objects of the game's libraries define the same strong symbol.
#
# The libraries are static archives: when two members define one function, the
# linker takes the member it meets first and never says so, and the other
# definition is silently dead (or, worse, lives on in another program). This
# lists every such symbol with the objects that define it.
#
# Counted: global text, data, bss and read-only symbols (nm types T D B R, and
# G S for small data). Not counted: weak symbols (W V), which inline functions
# and templates are (their COMDAT copies are merged on purpose), unique globals
# (u), common symbols (C), and every local (lowercase) symbol. The test
# programs' own objects are left out: each is linked whole, so the linker
# already refuses a duplicate there.
#
# Usage: scripts/check-duplicate-symbols.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
  echo "check-duplicate-symbols: $commands not found; configure and build $build first" >&2
  exit 2
fi

# The static libraries the build makes, by target name (libgame.a -> game).
libraries=()
for archive in "$build"/lib*.a; do
  [ -e "$archive" ] || continue
  name=${archive##*/lib}
  libraries+=("${name%.a}")
done
if [ ${#libraries[@]} -eq 0 ]; then
  echo "check-duplicate-symbols: no static library in $build; build it first" >&2
  exit 2
fi

# Their objects as the build compiles them now, so that an object left behind by
# a deleted source file is not counted.
objects=()
while IFS= read -r object; do
  for library in "${libraries[@]}"; do
    if [[ $object == CMakeFiles/"$library".dir/* ]]; then
      if [ ! -f "$build/$object" ]; then
        echo "check-duplicate-symbols: $build/$object is missing; build $build first" >&2
        exit 2
      fi
      objects+=("$build/$object")
      break
    fi
  done
done < <(grep -o ' -o [^ ]*\.o ' "$commands" | sed 's/^ -o //; s/ $//' | sort -u)
if [ ${#objects[@]} -eq 0 ]; then
  echo "check-duplicate-symbols: no object of ${libraries[*]} in $commands" >&2
  exit 2
fi

# "object symbol" for every strong definition, then the symbols seen more than once.
duplicates=$(
  nm --defined-only -P -A "${objects[@]}" |
    awk '$3 ~ /^[TDBRGS]$/ { sub(/:$/, "", $1); print $2, $1 }' |
    sort -u |
    awk '
      $1 == last { files = files "\n  " $2; count++; next }
      { if (count > 1) print last files; last = $1; files = "\n  " $2; count = 1 }
      END { if (count > 1) print last files }'
)

if [ -z "$duplicates" ]; then
  echo "check-duplicate-symbols: no strong symbol is defined twice in ${#objects[@]} objects of ${libraries[*]}"
  exit 0
fi

count=0
while IFS= read -r line; do
  if [[ $line == "  "* ]]; then
    echo "  defined in ${line#  }"
  else
    count=$((count + 1))
    echo "duplicate symbol: $(c++filt "$line") ($line)"
  fi
done <<<"$duplicates"
echo "check-duplicate-symbols: $count symbol(s) defined in more than one object; the linker keeps one silently" >&2
exit 1
