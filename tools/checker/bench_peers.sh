#!/usr/bin/env bash
# Times nonogram-check, and when given their folder two peer solvers, on the
# same puzzles in the same run, round by round, and prints the tables the
# checker's README carries.
#
#   tools/checker/bench_peers.sh [--peers DIR] [--peer-bin DIR] CHECKER SET[:ROUNDS[:SECONDS]]...
#
#   CHECKER      the nonogram-check binary (a Release or RelWithDebInfo build)
#   SET          a folder of clue files (*.txt, searched below it; "size",
#                "rows", "columns" as the checker reads them), its name the
#                folder's; ROUNDS rounds over it (default $ROUNDS); with
#                SECONDS every solver stops there on each puzzle (the checker
#                by its --time-limit, the peers by timeout), else none is
#                wrapped, so no solver pays for a wrapper process
#   --peers DIR  the peers' folder: build.sh, convert.py and their sources.
#                Left out, or not there, only the checker is timed.
#   --peer-bin DIR  where the peers' binaries are, or are built by
#                DIR/build.sh when missing (default: a folder under $TMPDIR,
#                never the repository)
#
# env: ROUNDS (3); STARTUP (200) processes on the first puzzle for the
#      start-up row; CPU (1) with perf at hand, one more pass that counts
#      each solver's processor time per puzzle (0: no such pass).
#
# Every solver runs one process per puzzle, the solvers in turn on each puzzle
# (who goes first changes every round), so a change of load on the machine
# falls on all of them alike; the conversion of the peers' input is not timed.
# The checker also runs once per round with every puzzle of the set in one
# invocation. Ratios are against the faster peer of the same round.
set -euo pipefail

usage() { sed -n '2,28p' "$0" >&2; exit 2; }
PEERS=
PEER_BIN=${TMPDIR:-/tmp}/nonogram-peer-bin
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --peers) PEERS=${2:?--peers needs a folder}; shift 2 ;;
    --peer-bin) PEER_BIN=${2:?--peer-bin needs a folder}; shift 2 ;;
    *) usage ;;
  esac
done
[[ $# -ge 2 ]] || usage
CHECKER=$(realpath "$1")
shift
ROUNDS=${ROUNDS:-3}
STARTUP=${STARTUP:-200}
[[ -x $CHECKER ]] || { echo "bench_peers: $CHECKER is not an executable" >&2; exit 2; }
declare -a SET_DIRS SET_NAMES SET_ROUNDS SET_LIMITS
for arg in "$@"; do
  dir=$arg rounds=$ROUNDS limit=
  if [[ $arg =~ ^(.*):([0-9]+):([0-9]+)$ ]]; then dir=${BASH_REMATCH[1]} rounds=${BASH_REMATCH[2]} limit=${BASH_REMATCH[3]}
  elif [[ $arg =~ ^(.*):([0-9]+)$ ]]; then dir=${BASH_REMATCH[1]} rounds=${BASH_REMATCH[2]}; fi
  [[ -d $dir ]] || { echo "bench_peers: $dir is not a folder" >&2; exit 2; }
  SET_DIRS+=("$(realpath "$dir")")
  SET_NAMES+=("$(basename "$(realpath "$dir")")")
  SET_ROUNDS+=("$rounds")
  SET_LIMITS+=("$limit")
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/bench-peers.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
RAW=$WORK/raw.tsv   # round set solver puzzle start end verdict

peers=()
if [[ -n $PEERS && -f $PEERS/build.sh && -f $PEERS/convert.py ]]; then
  PEERS=$(realpath "$PEERS")
  if [[ ! -x $PEER_BIN/pbnsolve || ! -x $PEER_BIN/nonogrid ]]; then
    echo "== building the peers into $PEER_BIN" >&2
    bash "$PEERS/build.sh" "$PEER_BIN" >&2
  fi
  peers=(peer-c peer-rust)
elif [[ -n $PEERS ]]; then
  echo "bench_peers: no peers in $PEERS: timing the checker alone" >&2
fi

# One solver's output: the verdict (unique, multiple, none, undecided).
verdict_checker() {
  case $(head -1 "$1") in
    *": unique"*) echo unique ;;
    *"more than one solution"*) echo multiple ;;
    *"no solution"*) echo none ;;
    *) echo undecided ;;
  esac
}
verdict_peer_c() {
  if grep -q '^exit=124' "$1"; then echo undecided
  elif grep -qw multiple "$1"; then echo multiple
  elif grep -qw unique "$1"; then echo unique
  elif grep -qiw 'no solution\|contradiction' "$1"; then echo none
  else echo undecided; fi
}
verdict_peer_rust() {
  # It may stop with cells left open ('?') and no second solution: undecided.
  if grep -q 'found 2 solutions' "$1"; then echo multiple
  elif grep -q '^exit=' "$1" || grep -q '?' "$1" || [[ ! -s $1 ]]; then echo undecided
  else echo unique; fi
}

command_of() {  # solver set-index puzzle (relative to the set): sets CMD
  local dir=${SET_DIRS[$2]} limit=${SET_LIMITS[$2]}
  local wrap=() own=()
  [[ -n $limit ]] && wrap=(timeout "$limit") && own=(--time-limit "$limit")
  case $1 in
    checker) CMD=("$CHECKER" "${own[@]}" "$dir/$3") ;;
    peer-c) CMD=("${wrap[@]}" "$PEER_BIN/pbnsolve" -b -u "$WORK/non/$2/${3%.txt}.non") ;;
    peer-rust) CMD=("${wrap[@]}" "$PEER_BIN/nonogrid" --max-solutions=2 "$WORK/non/$2/${3%.txt}.non") ;;
  esac
}
run_one() {  # solver set-index puzzle: output on stdout
  command_of "$@"
  "${CMD[@]}"
}
own_limit() { [[ -n ${SET_LIMITS[$1]} ]] && echo "--time-limit ${SET_LIMITS[$1]}"; true; }

# The peers read their own format: converted once, untimed.
if [[ ${#peers[@]} -gt 0 ]]; then
  for i in "${!SET_DIRS[@]}"; do
    python3 "$PEERS/convert.py" non "${SET_DIRS[$i]}" "$WORK/non/$i" 2>/dev/null ||
      echo "bench_peers: the peers cannot read every puzzle of ${SET_DIRS[$i]} (their runs there say undecided)" >&2
  done
fi

list_set() { (cd "${SET_DIRS[$1]}" && find . -name '*.txt' ! -name 'README*' | sed 's|^\./||' | sort); }

time_set() {  # round set-index: appends rows to RAW
  local round=$1 i=$2 solver rel s e n
  mapfile -t files < <(list_set "$i")
  [[ ${#files[@]} -gt 0 ]] || { echo "bench_peers: no puzzles in ${SET_DIRS[$i]}" >&2; exit 2; }
  local solvers=(checker "${peers[@]}")
  n=${#solvers[@]}
  local order=()
  for ((k = 0; k < n; k++)); do order+=("${solvers[$(((k + round) % n))]}"); done
  for rel in "${files[@]}"; do
    for solver in "${order[@]}"; do
      s=$EPOCHREALTIME
      run_one "$solver" "$i" "$rel" >"$WORK/out" 2>/dev/null || echo "exit=$?" >>"$WORK/out"
      e=$EPOCHREALTIME
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$round" "${SET_NAMES[$i]}" "$solver" "$rel" "$s" "$e" "$(verdict_"${solver//-/_}" "$WORK/out")" >>"$RAW"
    done
  done
  # Every puzzle of the set in one invocation: one row.
  s=$EPOCHREALTIME
  (cd "${SET_DIRS[$i]}" && "$CHECKER" --quiet $(own_limit "$i") "${files[@]}" >/dev/null 2>&1) || true
  e=$EPOCHREALTIME
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$round" "${SET_NAMES[$i]}" checker-one "*" "$s" "$e" - >>"$RAW"
}

micros() { local t=${1/./}; echo $((10#$t)); }

time_startup() {  # the first puzzle of the first set, STARTUP processes per solver, in turn
  local rel solver i s e
  declare -A spent
  rel=$(list_set 0 | head -1)
  [[ -n $rel && $STARTUP -gt 0 ]] || return 0
  for solver in checker "${peers[@]}"; do spent[$solver]=0; done
  for ((i = 0; i < STARTUP; i++)); do
    for solver in checker "${peers[@]}"; do
      s=$EPOCHREALTIME
      run_one "$solver" 0 "$rel" >/dev/null 2>&1 || true
      e=$EPOCHREALTIME
      spent[$solver]=$((spent[$solver] + $(micros "$e") - $(micros "$s")))
    done
  done
  for solver in checker "${peers[@]}"; do
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' 0 startup "$solver" "$rel" 0 "$((spent[$solver] / 1000000)).$(printf %06d $((spent[$solver] % 1000000)))" "$STARTUP" >>"$RAW"
  done
}

# With perf at hand, each solver's own processor time per puzzle (task-clock:
# the process and its children, without the waiting of a loaded machine).
cpu_set() {  # set-index: appends "cpu" rows to RAW
  local i=$1 rel solver
  command -v perf >/dev/null && [[ ${CPU:-1} != 0 ]] || return 0
  perf stat -x, -e task-clock -o "$WORK/perf" true 2>/dev/null || return 0
  mapfile -t files < <(list_set "$i")
  for rel in "${files[@]}"; do
    for solver in checker "${peers[@]}"; do
      command_of "$solver" "$i" "$rel"
      perf stat -x, -e task-clock -o "$WORK/perf" -- "${CMD[@]}" >/dev/null 2>&1 || true
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' cpu "${SET_NAMES[$i]}" "$solver" "$rel" 0 "$(awk -F, '/task-clock/ { print $1 / 1000; exit }' "$WORK/perf")" - >>"$RAW"
    done
  done
}

: >"$RAW"
time_startup
for i in "${!SET_DIRS[@]}"; do
  for ((r = 1; r <= SET_ROUNDS[i]; r++)); do
    echo "== round $r: ${SET_NAMES[$i]}" >&2
    time_set "$r" "$i"
  done
  cpu_set "$i"
done

# The checker's own figures for the slowest ten: probing passes, guesses, depth.
: >"$WORK/checker.json"
for i in "${!SET_DIRS[@]}"; do
  mapfile -t files < <(list_set "$i")
  (cd "${SET_DIRS[$i]}" && "$CHECKER" --json $(own_limit "$i") "${files[@]}" 2>/dev/null) >"$WORK/stats-$i.json" || true
  echo "$WORK/stats-$i.json ${SET_NAMES[$i]}" >>"$WORK/checker.json"
done

python3 - "$RAW" "$WORK/checker.json" <<'PY'
import json, statistics, sys
from collections import defaultdict

rows = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if l.strip()]
cpu = defaultdict(lambda: defaultdict(float))  # set -> solver -> processor seconds
for r in rows:
    if r[0] == "cpu" and r[5]:
        cpu[r[1]][r[2]] += float(r[5])
rows = [r for r in rows if r[0] != "cpu"]
stats = {}  # (set, puzzle) -> the checker's JSON figures
for line in open(sys.argv[2]):
    path, name = line.split()
    try:
        for p in json.load(open(path))["puzzles"]:
            stats[(name, p["label"])] = p
    except (ValueError, KeyError):
        pass
names = {"checker": "nonogram-check, a process per puzzle", "checker-one": "nonogram-check, one invocation",
         "peer-c": "C peer (probing + backtracking)", "peer-rust": "Rust peer (line DP + probing)"}
short = {"checker": "checker", "peer-c": "C peer", "peer-rust": "Rust peer"}
peers = [s for s in ("peer-c", "peer-rust") if any(r[2] == s for r in rows)]

def secs(r): return float(r[5]) - float(r[4])

start = [r for r in rows if r[1] == "startup"]
if start:
    print("### Start-up: %s, %s processes\n" % (start[0][3], start[0][6]))
    print("| solver | ms per process |\n|---|---:|")
    for r in start:
        print("| %s | %.2f |" % (names[r[2]], 1000 * secs(r) / int(r[6])))
    print()

sets = []
for r in rows:
    if r[1] != "startup" and r[1] not in sets:
        sets.append(r[1])
for set_ in sets:
    rs = [r for r in rows if r[1] == set_]
    rounds = sorted({int(r[0]) for r in rs})
    total = defaultdict(dict)   # solver -> round -> seconds
    verdicts = defaultdict(lambda: defaultdict(int))
    per = defaultdict(lambda: defaultdict(list))  # puzzle -> solver -> seconds
    last = {}  # (puzzle, solver) -> verdict of the first round
    for r in rs:
        total[r[2]][int(r[0])] = total[r[2]].get(int(r[0]), 0) + secs(r)
        if r[2] != "checker-one":
            if int(r[0]) == rounds[0]:
                verdicts[r[2]][r[6]] += 1
                last[(r[3], r[2])] = r[6]
            per[r[3]][r[2]].append(secs(r))
    count = len(per)
    print("### %s: %d puzzles, %d round%s\n" % (set_, count, len(rounds), "s" if len(rounds) > 1 else ""))
    print("| solver | unique | multiple | none | not decided | " + " | ".join("round %d s" % i for i in rounds) +
          " | median s | ratio to the faster peer |")
    print("|---|---:|---:|---:|---:|" + "---:|" * len(rounds) + "---:|---:|")
    best = {i: min(total[p][i] for p in peers) for i in rounds} if peers else {}
    for s in ["checker", "checker-one"] + peers:
        if s not in total:
            continue
        v = verdicts[s]
        counts = ("%d" % v["unique"], "%d" % v["multiple"], "%d" % v["none"], "%d" % v["undecided"]) if s != "checker-one" else ("", "", "", "")
        ratios = [total[s][i] / best[i] for i in rounds] if peers else []
        print("| %s | %s | %s | %.3f | %s |" % (names[s], " | ".join(counts), " | ".join("%.3f" % total[s][i] for i in rounds),
              statistics.median(total[s][i] for i in rounds), "%.2f" % statistics.median(ratios) if ratios else "-"))
    print()
    if cpu.get(set_):
        c = cpu[set_]
        fastest = min((c[p] for p in peers if p in c), default=0)
        print("Processor time (task-clock, one more pass): " + ", ".join(
            "%s %.3f s%s" % (short[s], c[s], " (%.2f)" % (c[s] / fastest) if fastest > 0 else "") for s in ["checker"] + peers if s in c) + "\n")
    # Verdicts that differ: a decided answer must be the same from everyone.
    for puzzle in sorted(per):
        decided = {last.get((puzzle, s)) for s in ["checker"] + peers} - {"undecided", None}
        if len(decided) > 1:
            print("**verdicts differ on %s**: %s\n" % (puzzle, ", ".join("%s %s" % (short[s], last.get((puzzle, s))) for s in ["checker"] + peers)))
    slow = sorted(per, key=lambda p: -statistics.median(per[p]["checker"]))[:10]
    print("Slowest ten for the checker (median seconds per process; its probing passes, guesses, deepest guess):\n")
    print("| " + " | ".join(["puzzle", "checker s"] + ["%s s" % short[p] for p in peers] + ["verdict", "probing passes", "guesses", "depth"]) + " |")
    print("|---|---:|" + "---:|" * len(peers) + "---|---:|---:|---:|")
    for p in slow:
        st = stats.get((set_, p), {})
        cells = [p, "%.3f" % statistics.median(per[p]["checker"])]
        cells += ["%.3f" % statistics.median(per[p][q]) if per[p][q] else "-" for q in peers]
        cells += [last.get((p, "checker"), "?")] + [str(st.get(k, "-")) for k in ("probeRounds", "searchNodes", "maxDepth")]
        print("| " + " | ".join(cells) + " |")
    print()
PY
