#!/usr/bin/env bash
# Regenerates the atlas of the installation tree: data/Localita/ITALIA.LOC,
# ESTERO.LOC and data/Calendar/*. Run from the project root after the build
# (`bash scripts/test.sh`), on a machine with Node.js, npm and Debian's tzdata:
#   bash tools/atlas/generate.sh [build folder]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build/test}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$root/tools/atlas" && npm ci --no-audit --no-fund >/dev/null)
node "$root/tools/atlas/atlas.js" "$work/plan.txt" > "$work/report.txt"
head -3 "$work/report.txt"
"$build/tools/atlas/qxmorva-write-atlas" "$work/plan.txt" "$root/data"
