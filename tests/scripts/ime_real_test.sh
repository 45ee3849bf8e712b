#!/usr/bin/env bash
# The text parts with a real input method: a D-Bus session, ibus-daemon with Mozc on an Xvfb
# display of its own, and the window test binary (given as $1) run with QT_IM_MODULE=ibus and
# VELLUMO_REAL_IME=1, which types "nihongo", Space, Return through xdotool. $2 chooses the tests
# (a GoogleTest filter; the text parts' by default).
# Mozc refuses to run as root and IBus serves only its own user: as root the whole session runs
# as nobody with a HOME of its own. Nobody may not reach the checkout (a clone in root's home), so
# what it runs is copied into the session's own folder first: the test binary and the program
# with the files beside it (VELLUMO_PROGRAM, by default the Vellumo3 beside the test binary).
# Every process the session started is ended by its id.
# Exit 77 (skipped) when a program it needs is missing.
set -u
bin=${1:?usage: ime_real_test.sh TEST_BINARY [FILTER]}
filter=${2:-PartsRealIme.*}
for p in Xvfb xdotool ibus-daemon ibus dbus-run-session; do
  command -v "$p" >/dev/null || { echo "skip: $p is not installed (scripts/setup installs it)"; exit 77; }
done
[ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || { echo "skip: ibus-mozc is not installed"; exit 77; }

work=$(mktemp -d /tmp/vellumo-ime-XXXXXX)
chmod 755 "$work"
home="$work/home"
mkdir -p "$home/.config/mozc"
# The program's single-instance lock and socket live in the runtime folder; without one of its
# own every session of this user (nobody) meets in one shared folder in /tmp, and a program one
# session starts hands its files to another session's program.
mkdir -p "$home/run"
chmod 700 "$home/run"
# Mozc starts in direct input unless told otherwise.
cat > "$home/.config/mozc/ibus_config.textproto" <<'T'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
T

# What the session runs, in a folder of its own that its user can read.
program=${VELLUMO_PROGRAM:-$(dirname "$bin")/Vellumo3}
mkdir -p "$work/bin" "$work/program"
cp "$bin" "$work/bin/" || exit 1
bin="$work/bin/$(basename "$bin")"
if [ -x "$program" ]; then
  # The program reads its templates, icon and hint files from its own folder.
  for f in "$(dirname "$program")"/*; do
    case "$f" in
      "$program"|*/VlSupport|*.zip|*.ini|*.png) [ -f "$f" ] && cp "$f" "$work/program/" ;;
    esac
  done
  program="$work/program/$(basename "$program")"
fi

session=$(cat <<'S'
set -u
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
for i in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$WORK/display")"
dbus-run-session -- bash -c '
  ibus-daemon --xim=false --panel=disable -r >"$WORK/ibus.log" 2>&1 &
  for i in $(seq 1 50); do ibus list-engine >/dev/null 2>&1 && break; sleep 0.2; done
  # Right after the daemon starts, choosing the engine can fail: try again.
  for i in $(seq 1 20); do ibus engine mozc-jp >/dev/null 2>&1; [ "$(ibus engine 2>/dev/null)" = mozc-jp ] && break; sleep 0.3; done
  QT_IM_MODULE=ibus QT_QPA_PLATFORM=xcb VELLUMO_REAL_IME=1 VELLUMO_PROGRAM="$PROGRAM" "$BIN" --gtest_filter="$FILTER"
  rc=$?
  ibus exit >/dev/null 2>&1
  exit $rc'
S
)

if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$work"
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" VELLUMO_TEST_HOME="$home" WORK="$work" BIN="$bin" PROGRAM="$program" FILTER="$filter" bash -c "$session"
else
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" VELLUMO_TEST_HOME="$home" WORK="$work" BIN="$bin" PROGRAM="$program" FILTER="$filter" bash -c "$session"
fi
rc=$?

# The Mozc server and renderer outlive the session: end what runs with this session's HOME.
for env in /proc/[0-9]*/environ; do
  pid=${env#/proc/}; pid=${pid%/environ}
  tr '\0' '\n' <"$env" 2>/dev/null | grep -qx "HOME=$home" && kill "$pid" 2>/dev/null
done
rm -rf "$work"
exit $rc
