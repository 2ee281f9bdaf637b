#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, seeds
# them from the number corpus in tests/data and runs each for a bounded time.
# usage: scripts/fuzz.sh [SECONDS-PER-TARGET [CMAKE-OPTIONS...]]   (default 60; CI uses the default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(($# < 1 ? $# : 1))
"$root/scripts/setup.sh" fuzz
build=$root/build-fuzz
cmake -S "$root" -B "$build" -DSOLVER_CORE_ONLY=ON -DSOLVER_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "$@" >/dev/null
cmake --build "$build" -j "$(nproc)" --target text_to_number_fuzz solve_fuzz read_system_fuzz

# One seed file per text of the corpus (column 64 on), made once.
seeds=$build/seeds
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds.tmp"
  cat "$root"/tests/data/parse-number/*.txt | cut -c65- | sort -u |
    awk -v dir="$seeds.tmp" '{ file = sprintf("%s/%05d", dir, NR); printf "%s", $0 > file; close(file) }'
  mv "$seeds.tmp" "$seeds"
fi

# The paste target is seeded from the corpus of pastes too (tests/data/pastes), each case three
# ways: its text as pasted, and its entries (split at 0xFF) for the written system and for the
# written forms; the first byte picks the way and n (see fuzz/read_system_fuzz.cpp).
paste_seeds=$build/paste-seeds
rm -rf "$paste_seeds"
mkdir -p "$paste_seeds"
perl -CSD -e '
  my ($dir, $k, $n, $part, @text, @entries) = (shift, 0);
  sub unescape { my $s = shift; $s =~ s/\\(u\{([0-9A-Fa-f]+)\}|t|r|\\)/
    $1 eq "t" ? "\t" : $1 eq "r" ? "\r" : $1 eq "\\" ? "\\" : chr(hex($2))/ge; $s }
  sub bytes { my $s = unescape(shift); utf8::encode($s); $s }
  sub seed { my ($byte, $body) = @_; open(my $f, ">:raw", sprintf("%s/%03d", $dir, $k++)) or die;
    print $f chr($byte), $body; close $f }
  sub flush { return unless @entries; my $bit = $n == 3 ? 1 : 0;
    seed($bit, join("\n", map { bytes($_) } @text));
    my $cells = join("\xFF", map { bytes($_) } @entries);
    seed(2 | $bit, $cells); seed(4 | $bit, $cells); @text = (); @entries = () }
  while (<>) { chomp;
    if (/^== /) { flush(); $part = "" } elsif (/^n (\d)/ && !$part) { $n = $1 }
    elsif ($_ eq "--- text") { $part = "text" } elsif ($_ eq "--- system") { $part = "system" }
    elsif ($part eq "text") { push @text, $_ } elsif ($part eq "system" && $_ ne "") {
      push @entries, split(/ \| /, $_) } }
  flush();' "$paste_seeds" "$root/tests/data/pastes/pastes.txt"

for target in text_to_number_fuzz solve_fuzz read_system_fuzz; do
  corpus=$build/corpus-$target
  mkdir -p "$corpus"
  log=$build/$target.log
  extra=()
  [ "$target" = read_system_fuzz ] && extra=("$paste_seeds")
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=20000 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$corpus" "$seeds" "${extra[@]}" >"$log" 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
  # The coverage (cov: edges reached, ft: features) as the run began and as it ended.
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$log"
  grep '^stat::' "$log"
done
