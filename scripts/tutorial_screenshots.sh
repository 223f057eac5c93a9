#!/usr/bin/env bash
# The intro, the tutorial and the epilogue, shot by the headless runner: the
# intro at its top, in its middle, at its end and on its last page, each of the
# tutorial's eight pages and a stroke, an epilogue, in all three languages and
# at each screen shape players have. A selection goes to docs/screenshots/;
# with ALL=1 every shot does.
#   scripts/tutorial_screenshots.sh [BINARY] [OUT]   (default build/app/nonogram, docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/nonogram}
dest=${2:-docs/screenshots}
mkdir -p "$dest"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/shots
mkdir -p "$out"

# run ARGS... <<< SCRIPT: one run in a fresh data folder; its `screenshot` lines land in $out
run() {
  local script="$work/script.txt"
  cat >"$script"
  rm -rf "$work/data"
  if ! "$binary" --headless --data-dir "$work/data" --screenshot-dir "$out" --script "$script" "$@" \
      >"$work/out" 2>"$work/err"; then
    echo "tutorial screenshots: failed with $*:" >&2
    grep -v '^\[info\]' "$work/err" >&2 || true
    exit 1
  fi
}

# The tutorial's pages: each page's goal met by strokes inside the open lines.
tutorial() {
  local tag=$1
  cat <<EOT
wait 1.5s
screenshot tutorial_page0_$tag
tap @NextButton
wait 0.5s
screenshot tutorial_page1_$tag
tap @NextButton
wait 0.5s
screenshot tutorial_page2_$tag
tap @NextButton
wait 0.5s
screenshot tutorial_page3_$tag
down 0 cell 0 3
move 0 cell 2 3
up 0 cell 2 3
tap cell 4 3
wait 0.5s
screenshot tutorial_page4_$tag
down 0 cell 1 4
move 0 cell 1 0
up 0 cell 1 0
wait 0.5s
screenshot tutorial_page5_$tag
down 0 cell 3 2
move 0 cell 3 0
up 0 cell 3 0
wait 0.5s
screenshot tutorial_page6_$tag
down 0 cell 0 2
move 0 cell 4 2
up 0 cell 4 2
wait 0.5s
screenshot tutorial_page7_$tag
down 0 cell 2 1
move 0 cell 2 1
wait 3
screenshot tutorial_stroke_$tag
up 0 cell 2 1
EOT
}

intro() {
  local tag=$1
  cat <<EOT
wait 7s
screenshot intro_top_$tag
wheel -9 @IntroScroll
wait 4s
screenshot intro_middle_$tag
wheel -60 @IntroScroll
wait 3.5s
screenshot intro_bottom_$tag
tap @PageButton0
wait 2.5s
tap @PageButton1
wait 2.5s
tap @PageButton2
wait 2.5s
screenshot intro_page_$tag
EOT
}

for lang in en ja ko; do
  tutorial "$lang" | run --language "$lang" --start-scene PageHowTo
  intro "$lang" | run --language "$lang"
  run --language "$lang" --start-scene PageEpliogue <<<"wait 1.5s
screenshot epilogue_$lang"
done

shapes=("1170x2532 --safe-area 0,102,1170,2289" "1080x2400" "1536x2048")
for shape in "${shapes[@]}"; do
  size=${shape%% *}
  extra=()
  [[ "$shape" == *--safe-area* ]] && extra=(--safe-area "${shape##* }")
  tutorial "$size" | run --screen "$size" "${extra[@]}" --start-scene PageHowTo
  intro "$size" | run --screen "$size" "${extra[@]}"
  run --screen "$size" "${extra[@]}" --start-scene PageEpliogue <<<"wait 1.5s
screenshot epilogue_$size"
done
if [ "${ALL:-0}" = 1 ]; then
  cp "$out"/*.png "$dest"/
else
  keep=(tutorial_page{0..7}_en tutorial_stroke_en tutorial_page{0,3,7}_ja tutorial_page{0,4,6}_ko
        intro_{top,middle,bottom,page}_en intro_page_ja intro_page_ko intro_middle_ja
        epilogue_en epilogue_ja epilogue_ko)
  for shape in 1170x2532 1080x2400 1536x2048; do
    keep+=(tutorial_page3_$shape tutorial_page7_$shape intro_middle_$shape intro_page_$shape epilogue_$shape)
  done
  for name in "${keep[@]}"; do cp "$out/$name.png" "$dest/"; done
fi
ls "$out" | wc -l
