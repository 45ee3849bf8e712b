#!/usr/bin/env bash
# scripts/setup asks dpkg once for the whole package list, says so when nothing is missing, and
# names exactly the missing packages. It runs as a user who is not root (a shim of id), so it
# never installs anything; it expects the machine to have every package (scripts/test runs setup first).
set -uo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup"
shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# dpkg-query counts its calls; with HIDE set it leaves that package out of its answer.
cat > "$shims/dpkg-query" <<'SHIM'
#!/usr/bin/env bash
echo call >> "$SHIM_LOG"
/usr/bin/dpkg-query "$@" | { if [ -n "${HIDE:-}" ]; then grep -v "^$HIDE "; else cat; fi; }
SHIM
cat > "$shims/id" <<'SHIM'
#!/usr/bin/env bash
[ "${1:-}" = "-u" ] && { echo 1000; exit 0; }
exec /usr/bin/id "$@"
SHIM
chmod +x "$shims/dpkg-query" "$shims/id"
export SHIM_LOG="$shims/log"

out=$(PATH="$shims:$PATH" "$setup" 2>&1) || fail "setup failed with everything installed: $out"
[ "$out" = "setup: all packages present" ] || fail "unexpected output: $out"
[ "$(wc -l < "$SHIM_LOG")" -eq 1 ] || fail "dpkg-query called $(wc -l < "$SHIM_LOG") times"

: > "$SHIM_LOG"
out=$(HIDE=openbox PATH="$shims:$PATH" "$setup" 2>&1) && fail "a missing package passed: $out"
grep -q "install these packages first: openbox$" <<<"$out" || fail "missing package not named: $out"
[ "$(wc -l < "$SHIM_LOG")" -eq 1 ] || fail "dpkg-query called $(wc -l < "$SHIM_LOG") times"
echo "setup: one query, missing packages named"
