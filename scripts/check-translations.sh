#!/usr/bin/env bash
# Fails when the English catalogue is behind the sources: a text shown to the user that has no
# translation yet (unfinished), or a catalogue entry whose text is gone from the code (vanished).
# Usage: scripts/check-translations.sh [--update]   (--update rewrites the catalogue in place)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate=""
for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then
    lupdate="$candidate"
    break
  fi
done
if [ -z "$lupdate" ]; then
  echo "check-translations: lupdate not found (Debian package qt6-l10n-tools)" >&2
  exit 2
fi
catalogue="$root/translations/vorteka_en.ts"
# The include paths let lupdate see each class in its namespace, as tr() names it at run time.
options=(-locations none -source-language it_IT -target-language en_GB -I "$root/src" -I "$root/src/core")
if [ "${1:-}" = "--update" ]; then
  "$lupdate" "${options[@]}" -no-obsolete "$root/src" -ts "$catalogue"
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/vorteka_en.ts"
"$lupdate" "${options[@]}" "$root/src" -ts "$work/vorteka_en.ts" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}
# lupdate's own complaints (a tr() it cannot read, a class without Q_OBJECT) are faults too.
if grep -E 'warning|error' "$work/lupdate.log" >&2; then
  echo "check-translations: lupdate reported problems in the sources" >&2
  exit 1
fi
status=0
report() {
  local kind="$1" label="$2"
  local count
  count=$(grep -c "type=\"$kind\"" "$work/vorteka_en.ts" || true)
  if [ "$count" -gt 0 ]; then
    echo "check-translations: $count $label entries in translations/vorteka_en.ts:" >&2
    python3 - "$work/vorteka_en.ts" "$kind" >&2 <<'PY'
import sys, xml.etree.ElementTree as ET
for ctx in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = ctx.findtext('name')
    for m in ctx.iter('message'):
        t = m.find('translation')
        if t is not None and t.get('type') == sys.argv[2]:
            print(f"  [{name}] {m.findtext('source')!r}")
PY
    status=1
  fi
}
report unfinished "untranslated"
report vanished "vanished"
report obsolete "obsolete"
if [ "$status" -ne 0 ]; then
  echo "check-translations: run scripts/check-translations.sh --update, then translate the new entries" >&2
fi
exit "$status"
