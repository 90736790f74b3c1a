#!/bin/sh
# scripts/setup --tests installs the browser test's npm packages anew exactly when what node_modules holds
# differs from tests/web/package-lock.json, whatever the files' times: run on a copy of the script with
# npm, cmake and the package lists stood in for.
#   sh tests/scripts/setup_test.sh SOURCE_DIR
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/tests/web" "$work/bin"
cp "$source_dir/scripts/setup" "$work/tree/scripts/"
: >"$work/tree/scripts/packages.txt"
: >"$work/tree/scripts/test-packages.txt"
lock=$work/tree/tests/web/package-lock.json
installed=$work/tree/tests/web/node_modules/.package-lock.json
cp "$source_dir/tests/web/package-lock.json" "$lock"
printf '#!/bin/sh\necho "npm $*" >>"%s"\n' "$work/npm.log" >"$work/bin/npm"
printf '#!/bin/sh\n' >"$work/bin/cmake"
chmod +x "$work/bin/npm" "$work/bin/cmake"

# What npm would keep after installing from this lock file: its packages without the project's own.
installed_from() {
  mkdir -p "$(dirname "$installed")"
  node -e '
    const { readFileSync } = require("node:fs");
    const lock = JSON.parse(readFileSync(process.argv[1], "utf8"));
    delete lock.packages[""];
    for (const dropped of process.argv.slice(2)) delete lock.packages[dropped];
    console.log(JSON.stringify(lock, null, 2));
  ' "$lock" "$@" >"$installed"
}

failures=0
expect() {  # expect CASE ran|skipped
  rm -f "$work/npm.log"
  PATH="$work/bin:$PATH" bash "$work/tree/scripts/setup" --tests >/dev/null
  if [ -s "$work/npm.log" ]; then outcome=ran; else outcome=skipped; fi
  if [ "$outcome" != "$2" ]; then
    echo "FAIL: $1: npm ci $outcome, expected $2" >&2
    failures=$((failures + 1))
  fi
}

expect "no node_modules" ran
installed_from
touch -d '2000-01-01' "$installed"
expect "installed from this lock file, the lock touched since" skipped
installed_from node_modules/axe-core
expect "a package added to the lock file, node_modules written since" ran
[ "$failures" -eq 0 ]
