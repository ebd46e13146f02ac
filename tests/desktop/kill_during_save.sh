#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments while it saves, and checks after every kill that the
# file holds exactly the old content or exactly the new one, never a mix, and that no temporary file is
# left once the program's start-up clean-up has run.
#
#   kill_during_save.sh DRIVER [KILLS] [MAX_MS] [PROGRAM REAL_KILLS [STARTUP_KILLS]]
#
# DRIVER is kestrava_save_driver: for each kind of save (settings on a text-size click and on close,
# notes, bookmarks, search history, the two exports, a handout, the message text of the start-up) it
# saves A, B, A, B... through the program's own save functions, and is killed KILLS times (default 300) after a random 0..MAX_MS ms
# (default: the time of two saves of that kind, as the driver measured its first one). With PROGRAM (the KestravaMessages executable),
# the real program is also started REAL_KILLS times under Xvfb and killed at a random moment after its
# window is asked to close, while it writes its settings, bookmarks and history. KILL_KINDS (for example
# "handout notes") limits the run to those kinds. Exits 77 (skipped) when a tool is missing.
#
# The search page, a search saved as a search log and the documents are saved with every write, sync and
# rename slowed by strace (SLOW_US microseconds each, default 20000), so that a kill falls inside a write
# rather than between two; they are killed SLOW_KILLS times each (default 12, at most KILLS), more (up to
# three times as many) until a kill has caught the save inside a write (a temporary file beside its
# file), which each must have been at least once. Such a save
# writes more than one file: each must be old or new. With STARTUP_KILLS, the real program is also
# started that many times with its writes slowed and killed at a random moment of its start-up; its
# files must be untouched, the message file absent or whole, and nothing left once the clean-up ran.
set -u
driver=$1
kills=${2:-300}
max_ms=${3:-}
program=${4:-}
real_kills=${5:-0}
startup_kills=${6:-0}
slow_kinds=${SLOW_KINDS:-search-page search-log documents}
slow_us=${SLOW_US:-20000}
slow_kills=${SLOW_KILLS:-12}
[ "$slow_kills" -gt "$kills" ] && slow_kills=$kills

for tool in mktemp cmp date strace pgrep find; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$driver" ] || { echo "skipped: no driver at $driver"; exit 77; }

work=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

now_ms() { date +%s%3N; }

# Sleeps ms milliseconds (below 10 s).
sleep_ms() { sleep "$(printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)))"; }

# Lists what is in a folder apart from the files expected there (and the folders that hold them),
# hidden files included.
strays() {
  local folder=$1 file
  shift
  local expected=()
  for file in "$@"; do
    expected+=(-e "$file")
    while [ "$(dirname "$file")" != . ]; do
      file=$(dirname "$file")
      expected+=(-e "$file")
    done
  done
  (cd "$folder" && find . -mindepth 1 -printf '%P\n' | grep -v -x -F "${expected[@]}")
}

# Runs a command with its writes, syncs and renames slowed (each waits slow_us before it starts). Run in
# the background, the shell that runs it becomes strace, whose child is the command.
slowed() {
  exec strace -f -qq -o /dev/null -e trace=write,pwrite64,fsync,fdatasync,rename,renameat,renameat2 \
    -e inject=write,pwrite64,fsync,fdatasync,rename,renameat,renameat2:delay_enter="$slow_us" "$@"
}

# The processes below one (children first found, then theirs).
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

# Kills (SIGKILL) the program started in the background as $pid, which may be strace running it: the
# program first (strace killed first would let it run on), with any process it started, then strace.
kill_started() {
  local target
  target=$(descendants "$pid")
  [ -n "$target" ] && kill -9 $target 2>/dev/null
  # A kill must end the program: one still there after it would go on writing.
  for one in $target; do
    for _ in $(seq 1 100); do kill -0 "$one" 2>/dev/null || break; sleep 0.01; done
  done
  kill -9 "$pid" 2>/dev/null
  # The shell's own note of a killed job goes nowhere.
  { wait "$pid"; } 2>/dev/null
  pid=""
}

# Checks that folder/file is exactly a/file or b/file; prints A or B.
whole() {
  local path=$1 a=$2 b=$3
  if [ ! -f "$path" ]; then echo missing; return 1; fi
  if cmp -s "$path" "$a"; then echo A; return 0; fi
  if cmp -s "$path" "$b"; then echo B; return 0; fi
  echo mixed
  return 1
}

# strays: kills after which a temporary file lay beside the file; kept: of those, left by the clean-up.
printf '%-12s %6s %6s %6s %7s %5s %4s\n' kind kills old new strays kept bad
while read -r kind file others; do
  [ -n "${KILL_KINDS:-}" ] && ! grep -q -w -- "$kind" <<<"$KILL_KINDS" && continue
  read -r -a others <<<"$others"
  slow=""
  grep -q -w -- "$kind" <<<"$slow_kinds" && slow=1
  ref_a=$work/$kind-a ref_b=$work/$kind-b folder=$work/$kind
  mkdir -p "$ref_a" "$ref_b" "$folder"
  "$driver" write "$kind" "$ref_a" A 2>>"$work/driver.log" && "$driver" write "$kind" "$ref_b" B 2>>"$work/driver.log" || {
    fail "$kind: the driver cannot save"; continue; }
  cmp -s "$ref_a/$file" "$ref_b/$file" && { fail "$kind: A and B are the same file"; continue; }
  for f in "$file" "${others[@]}"; do
    mkdir -p "$(dirname "$folder/$f")"
    cp "$ref_a/$f" "$folder/$f"
  done

  old=0 new=0 raw=0 kept=0 bad=0
  runs=$kills
  [ -n "$slow" ] && runs=$slow_kills
  # A slowed save goes on being killed, up to three times its count, until a kill falls inside a write:
  # a fixed count would miss now and then by chance alone.
  done_runs=0
  while :; do
    if [ "$done_runs" -ge "$runs" ]; then
      [ -z "$slow" ] || [ "$raw" -gt 0 ] || [ "$done_runs" -ge $((3 * runs)) ] && break
    fi
    done_runs=$((done_runs + 1))
    rm -f "$work/ready"
    if [ -n "$slow" ]; then
      slowed "$driver" loop "$kind" "$folder" "$work/ready" 2>>"$work/driver.log" &
    else
      "$driver" loop "$kind" "$folder" "$work/ready" 2>>"$work/driver.log" &
    fi
    pid=$!
    while [ ! -e "$work/ready" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.002; done
    if [ ! -e "$work/ready" ]; then
      fail "$kind: the driver stopped before its first save: $(tail -n 3 "$work/driver.log")"
      wait "$pid" 2>/dev/null
      pid=""
      bad=$((bad + 1))
      break
    fi
    # The saves follow one another without a pause: a kill 0..2 saves' time later falls on one.
    limit=$max_ms
    [ -z "$limit" ] && limit=$((2 * $(cat "$work/ready" 2>/dev/null || echo 5) + 2))
    sleep_ms $((RANDOM % (limit + 1)))
    kill_started
    if [ -n "$(strays "$folder" "$file" "${others[@]}")" ]; then
      raw=$((raw + 1))
      left=$(strays "$folder" "$file" "${others[@]}" | tr '\n' ' ')
    fi
    "$driver" clean "$folder" 2>>"$work/driver.log"
    if [ -n "$(strays "$folder" "$file" "${others[@]}")" ]; then
      fail "$kind: left after the clean-up: $(strays "$folder" "$file" "${others[@]}" | tr '\n' ' ')"
      kept=$((kept + 1))
      (cd "$folder" && strays . "$file" "${others[@]}" | xargs -r rm -rf)
    fi
    for f in "${others[@]}"; do
      whole "$folder/$f" "$ref_a/$f" "$ref_b/$f" >/dev/null || {
        fail "$kind: $f is neither old nor new"
        bad=$((bad + 1))
        cp "$ref_a/$f" "$folder/$f"
      }
    done
    case $(whole "$folder/$file" "$ref_a/$file" "$ref_b/$file") in
      A) old=$((old + 1)) ;;
      B) new=$((new + 1)) ;;
      *) fail "$kind: the file is neither A nor B ($(stat -c %s "$folder/$file" 2>/dev/null) bytes)"
         bad=$((bad + 1))
         cp "$ref_a/$file" "$folder/" ;;
    esac
  done
  runs=$done_runs
  printf '%-12s %6d %6d %6d %7d %5d %4d\n' "$kind" "$runs" "$old" "$new" "$raw" "$kept" "$bad"
  [ "$raw" -gt 0 ] && echo "  raw temporaries seen, e.g. ${left:-}"
  # Kills that never fall within a save would prove nothing.
  if [ "$runs" -ge 20 ] && { [ "$old" -eq 0 ] || [ "$new" -eq 0 ]; }; then
    fail "$kind: the kills did not fall on both contents (old $old, new $new)"
  fi
  # A slowed save: the kills must have caught it inside a write.
  if [ -n "$slow" ] && [ "$runs" -ge 6 ] && [ "$raw" -eq 0 ]; then
    fail "$kind: no kill fell inside a write"
  fi
done < <("$driver" kinds 2>>"$work/driver.log")

# The real program: settings, bookmarks and history written as the window closes.
ini_whole() {
  local ini=$1
  cmp -s "$ini" "$work/real-ini-a" && return 0
  # New: the same six lines, each ended, with the window's own size.
  [ "$(grep -c $'\r$' "$ini")" = 6 ] && [ "$(wc -l <"$ini")" = 6 ] &&
    grep -q $'^Form1W=[0-9]*\r$' "$ini" && grep -q $'^TxtSze=Small\r$' "$ini"
}
if [ -n "$program" ] && { [ "$real_kills" -gt 0 ] || [ "$startup_kills" -gt 0 ]; }; then
  missing=""
  for tool in Xvfb openbox wmctrl; do command -v "$tool" >/dev/null || missing="$missing $tool"; done
  if [ -n "$missing" ]; then
    echo "real program: skipped,$missing missing"
  else
    display=:$((400 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    sleep 1
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    app=$work/app
    mkdir -p "$app"
    cp "$program" "$app/"
    name=$(basename "$program")
    # The old files: what the closing window writes differs from each of them (the settings hold
    # another size; the lists lack their last line end, which the program writes).
    printf '[Settings]\r\nForm1W=9000\r\nForm1H=6000\r\nForm1L=100\r\nForm1T=100\r\nTxtSze=Small\r\n' >"$work/real-ini-a"
    printf 'first bookmark\r\nsecond bookmark' >"$work/real-bookmarks-a"
    printf 'first bookmark\r\nsecond bookmark\r\n' >"$work/real-bookmarks-b"
    printf '"searched\r\nonce more"' >"$work/real-history-a"
    printf '"searched\r\nonce more"\r\n' >"$work/real-history-b"
    runs=0 old=0 new=0 bad=0 raw=0
    for _ in $(seq 1 "$real_kills"); do
      cp "$work/real-ini-a" "$app/KesvMesgs.ini"
      cp "$work/real-bookmarks-a" "$app/Bookmarks.dat"
      cp "$work/real-history-a" "$app/Search.dat"
      (cd "$app" && QT_QPA_PLATFORM=xcb exec "./$name") >/dev/null 2>&1 &
      pid=$!
      # The splash window has the same caption: wait until only the reader window has it.
      sleep 2.5
      shown=""
      for _ in $(seq 1 50); do
        [ "$(wmctrl -l | grep -c 'Messages de Kestrava$')" = 1 ] && [ ! -e "$app/~KesvMessages" ] && shown=1 && break
        sleep 0.1
      done
      if [ -z "$shown" ]; then
        fail "real program: no reader window"
        kill -9 "$pid"; wait "$pid" 2>/dev/null; pid=""
        continue
      fi
      sleep 0.3
      # Closed through the window manager, as the close button does; killed 0..40 ms later.
      wmctrl -c 'Messages de Kestrava'
      sleep_ms $((RANDOM % 41))
      kill -9 "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      pid=""
      runs=$((runs + 1))
      case $(whole "$app/Bookmarks.dat" "$work/real-bookmarks-a" "$work/real-bookmarks-b") in
        A) old=$((old + 1)) ;;
        B) new=$((new + 1)) ;;
        *) fail "real program: Bookmarks.dat is neither old nor new"; bad=$((bad + 1)) ;;
      esac
      whole "$app/Search.dat" "$work/real-history-a" "$work/real-history-b" >/dev/null ||
        { fail "real program: Search.dat is neither old nor new"; bad=$((bad + 1)); }
      ini_whole "$app/KesvMesgs.ini" || { fail "real program: KesvMesgs.ini is neither old nor new"; bad=$((bad + 1)); }
      left=$(cd "$app" && ls -A | grep -v -x -F -e "$name" -e KesvMesgs.ini -e Bookmarks.dat -e Search.dat \
        -e SearchLogsKesv -e '~KesvMessages')
      [ -n "$left" ] && raw=$((raw + 1)) && echo "  real program: raw temporaries after a kill: $left"
    done
    [ "$real_kills" -gt 0 ] &&
      echo "real program: $runs kills while closing; bookmarks old $old, new $new; raw temporaries $raw; bad $bad"

    # Start-up: the program writes the message text to its temporary file, reads it back and removes
    # it, and reads the other files; killed anywhere in it, it changes none of them.
    if [ "$startup_kills" -gt 0 ]; then
      mkdir -p "$work/message"
      "$driver" write message-text "$work/message" A 2>>"$work/driver.log" || fail "start-up: no message text"
      runs=0 inside=0 bad=0
      for _ in $(seq 1 "$startup_kills"); do
        cp "$work/real-ini-a" "$app/KesvMesgs.ini"
        cp "$work/real-bookmarks-a" "$app/Bookmarks.dat"
        cp "$work/real-history-a" "$app/Search.dat"
        rm -f "$app/~KesvMessages"
        (cd "$app" && QT_QPA_PLATFORM=xcb exec strace -f -qq -o /dev/null \
          -e trace=write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat \
          -e inject=write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat:delay_enter="$slow_us" \
          "./$name") >/dev/null 2>&1 &
        pid=$!
        sleep_ms $((300 + RANDOM % 3000))
        kill_started
        runs=$((runs + 1))
        cmp -s "$app/KesvMesgs.ini" "$work/real-ini-a" || { fail "start-up: KesvMesgs.ini changed"; bad=$((bad + 1)); }
        cmp -s "$app/Bookmarks.dat" "$work/real-bookmarks-a" || { fail "start-up: Bookmarks.dat changed"; bad=$((bad + 1)); }
        cmp -s "$app/Search.dat" "$work/real-history-a" || { fail "start-up: Search.dat changed"; bad=$((bad + 1)); }
        if [ -e "$app/~KesvMessages" ]; then
          inside=$((inside + 1))
          cmp -s "$app/~KesvMessages" "$work/message/~KesvMessages" ||
            { fail "start-up: ~KesvMessages is not the whole text"; bad=$((bad + 1)); }
        fi
        "$driver" clean "$app" 2>>"$work/driver.log"
        left=$(cd "$app" && find . -name '*.kestrava-tmp-*' -printf '%P ')
        [ -n "$left" ] && { fail "start-up: left after the clean-up: $left"; bad=$((bad + 1)); }
      done
      echo "start-up: $runs kills; message file left whole $inside; bad $bad"
    fi
    kill "$wm" 2>/dev/null
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "every file was whole after every kill"
