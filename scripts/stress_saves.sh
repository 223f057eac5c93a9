#!/usr/bin/env bash
# The kill and fuzz run of the saves: builds into BUILD_DIR (default build/) and
# runs tests/stress/stress_saves (the store and the saved-boards file killed at
# random moments, inside their writes, during the start-up repair and after a
# save point; then mutated files read back), then a few starts of the real game
# on damaged and unwritable data folders. Under a minute; the counts go to
# standard output. Extra arguments go to stress_saves (--kills N --fuzz N --seed S).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
bash scripts/deps.sh
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  BUILD_DIR=$build_dir bash scripts/build.sh -DNONOGRAM_BUILD_TESTS=ON
else
  cmake --build "$build_dir" -j8 --target stress_saves nonogram >/dev/null
fi
"$build_dir/tests/stress/stress_saves" "$@"

# The real game on data folders a hostile device leaves: it starts, says what is
# wrong once, keeps what still reads and goes on.
game="$build_dir/app/nonogram"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # folder, script text: the game's exit code
  printf '%s\n' "$2" > "$work/script.txt"
  "$game" --headless --signed-out --data-dir "$1" --script "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" || return $?
}
starts=0
# A store with one damaged line: the completion record and the other keys are kept.
mkdir -p "$work/damaged"
run "$work/damaged" 'wait 5s
quit'
store="$work/damaged/settings.store"
python3 - "$store" <<'PY'
import sys
path = sys.argv[1]
text = open(path, "rb").read().decode()
lines = text.split("\n")
lines.insert(1, "s LocalCompleteData BAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=")
lines.insert(2, "i ShowIntro x")
open(path, "wb").write("\n".join(lines).encode())
PY
run "$work/damaged" 'wait 5s
expect storeFile.setAside == "settings.store.bad"
expect store.LocalCompleteData contains "BAAA"
expect log contains {"level": "warning"}
dump'
starts=$((starts + 1))
# The saved-boards path taken by a folder, and the store's temporary file taken by one.
mkdir -p "$work/blocked/SaveData2.xml" "$work/blocked/settings.store.new"
run "$work/blocked" 'wait 5s
expect savedBoards.writable == false
expect storeFile.writable == false
dump'
starts=$((starts + 1))
test "$(grep -c 'cannot be written' "$work/err.txt")" -eq 2
# A temporary file of a save cut short.
mkdir -p "$work/cut"
printf 'nonogram-store 1\ni Use' > "$work/cut/settings.store.new"
printf '<SaveDatas>half' > "$work/cut/SaveData2.xml.new"
run "$work/cut" 'wait 5s
quit'
starts=$((starts + 1))
test ! -e "$work/cut/settings.store.new" && test ! -e "$work/cut/SaveData2.xml.new"
echo "real game starts on damaged, blocked and cut-short data folders: $starts, each went on and said what was wrong"
