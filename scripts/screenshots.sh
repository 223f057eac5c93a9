#!/usr/bin/env bash
# Every screen of the game, shot by the headless runner into docs/screenshots/:
# each screen in English, the main ones in Japanese and Korean too, the title
# and a board at each screen shape players have, and a contact sheet of them
# all (docs/screenshots/contact_sheet.png).
#   scripts/screenshots.sh [BINARY]      (default build/app/nonogram)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/nonogram}
out=docs/screenshots
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME ARGS... <<< SCRIPT: one run in a fresh data folder, its picture as NAME.png
shot() {
  local name=$1
  shift
  local script="$work/$name.txt"
  cat >"$script"
  echo "screenshot $name" >>"$script"
  rm -rf "$work/data"
  if ! "$binary" --headless --data-dir "$work/data" --screenshot-dir "$out" --script "$script" "$@" \
      >"$work/out" 2>"$work/err"; then
    echo "screenshots: $name failed:" >&2
    grep -v '^\[info\]' "$work/err" >&2 || true
    exit 1
  fi
  echo "$out/$name.png"
}

for lang in en ja ko; do
  shot "screen_title_$lang" --language "$lang" --start-scene Page1 <<<'wait 2s'
  shot "screen_mode_$lang" --language "$lang" --start-scene Page2 <<<'wait 2s'
  shot "screen_stages_$lang" --language "$lang" --start-scene PageItem <<<'wait 2s'
  shot "screen_stage_$lang" --language "$lang" --start-scene PageItem2 <<<'wait 2s'
  shot "screen_play_$lang" --language "$lang" --start-scene PagePlay --puzzle 40 <<'EOF2'
wait 1.5s
down 0 cell 2 5
move 0 cell 5 5
wait 10
EOF2
  shot "screen_story_$lang" --language "$lang" --start-scene PageStory <<<'wait 2s'
  shot "screen_tutorial_$lang" --language "$lang" --start-scene PageHowTo <<<'wait 3s'
  shot "screen_intro_$lang" --language "$lang" --start-scene PageIntro <<<'wait 3s'
  [ "$lang" = en ] || continue
  shot "screen_startup_clip_en" <<<'wait 1s'
  shot "screen_startup_en" <<<'wait 2.6s'
  shot "screen_complete_en" --start-scene PageComplete --puzzle 20 <<<'wait 3s'
  shot "screen_epilogue_en" --start-scene PageEpliogue <<<'wait 3s'
  shot "screen_settings_en" --start-scene Page1 <<'EOF2'
wait 1.5s
tap @SettingButton
wait 1s
EOF2
  shot "screen_exit_en" --start-scene Page1 <<'EOF2'
wait 1.5s
key press back
wait 1s
EOF2
done

# The board at each size with a stroke being dragged (its length beside the
# finger), then pinched to twice the size; the one-hand pad layout.
for pair in "5x5 0" "10x10 40" "15x15 100" "20x20 250"; do
  size=${pair% *}
  puzzle=${pair#* }
  shot "play_$size" --start-scene PagePlay --puzzle "$puzzle" <<'EOF2'
wait 1.5s
down 0 cell 0 1
move 0 cell 1 1
move 0 cell 3 1
wait 10
EOF2
  shot "play_${size}_zoomed" --start-scene PagePlay --puzzle "$puzzle" <<'EOF2'
wait 1.5s
down 0 cell 1 1 ; down 1 cell 3 3
move 0 cell 0 0 ; move 1 cell 4 4
wait 2
move 0 cell 0 0 ; move 1 cell 4 4
up 0 cell 0 0 ; up 1 cell 4 4
wait 1s
EOF2
done
shot "play_5x5_onehand" --start-scene PagePlay --puzzle 0 <<'EOF2'
wait 1.5s
tap @SettingButton
wait 1s
tap @OneHandToggle
wait 0.5s
tap @SettingPopUp/CloseButton
wait 1s
EOF2

# The shapes: 9:16, a tall phone with a notch (9:19.5), 9:20 and a 3:4 tablet.
shapes=("1080x1920" "1170x2532 --safe-area 0,102,1170,2289" "1080x2400" "1536x2048")
for shape in "${shapes[@]}"; do
  size=${shape%% *}
  extra=()
  [[ "$shape" == *--safe-area* ]] && extra=(--safe-area "${shape##* }")
  shot "shape_title_$size" --screen "$size" "${extra[@]}" --start-scene Page1 <<<'wait 2s'
  shot "shape_play_$size" --screen "$size" "${extra[@]}" --start-scene PagePlay --puzzle 100 <<<'wait 2s'
done

/usr/bin/python3 tools/art/contact_sheet.py "$out" "$out/contact_sheet.png"
