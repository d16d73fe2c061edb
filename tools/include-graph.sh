#!/usr/bin/env bash
# Prints the include graph between the engine's folders and the top-level folders, and fails when it
# has a cycle or when the engine includes a game folder. Run: tools/include-graph.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# One "from to" pair per folder-to-folder include; engine/X stands for engine's folder X, others for
# their top-level folder. engine/Engine.* is the engine's top and may include every engine folder.
folders=()
for f in engine core gameplay ui meta services app; do [ -d "$f" ] && folders+=("$f"); done
edges="$(grep -rHoE '^#include "(engine/[A-Za-z]+|core|gameplay|ui|meta|services)/' \
    --include='*.h' --include='*.cpp' "${folders[@]}" |
  sed -E 's|^([a-z]+)/([A-Za-z]+)[/.][^:]*:#include "([a-z]+)/?([A-Za-z]*)/?$|\1 \2 \3 \4|' |
  awk '{
    from = ($1 == "engine") ? "engine/" $2 : $1;
    to = ($3 == "engine") ? "engine/" $4 : $3;
    if (from == "engine/Engine") from = "engine";
    if (from != to) print from, to;
  }' | sort -u)"

echo "$edges"
status=0
if echo "$edges" | awk '$1 ~ /^engine/ && $2 !~ /^engine/' | grep .; then
  echo "error: the engine includes a game folder (above)" >&2
  status=1
fi
if ! echo "$edges" | tsort >/dev/null 2>/tmp/include-graph.$$; then
  cat /tmp/include-graph.$$ >&2
  echo "error: the include graph has a cycle (tsort names the folders in it)" >&2
  status=1
fi
rm -f /tmp/include-graph.$$
exit $status
