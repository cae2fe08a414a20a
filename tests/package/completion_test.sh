#!/usr/bin/env bash
# The bash completion of vorteka-cli and vorteka-cc: each line of the table is a partial command
# line (the cursor at its end) and the completions expected, in the order bash offers them.
# The user names come from the real vorteka-cc, in a home folder of its own.
# Usage: completion_test.sh <completion-dir> <bin-dir>
set -uo pipefail
completions=$1
export PATH="$2:$PATH" HOME
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME/Documents/Vorteka"
for user in anna "anna maria" bruno; do
  echo | vorteka-cc add "$user" >/dev/null || { echo "FAIL: cannot add user $user"; exit 1; }
done

source "$completions/vorteka-cli" || exit 1
source "$completions/vorteka-cc" || exit 1

# complete LINE: the words bash would offer for LINE.
complete_line() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line COMP_POINT=${#line}
  COMPREPLY=()
  local fn
  fn=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\).*/\1/p')
  "$fn" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local IFS='|'
  echo "${COMPREPLY[*]}"
}

failed=0
while IFS=$'\t' read -r line expected; do
  [ -z "$line" ] && continue
  got=$(complete_line "$line")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: '$line' -> '$got', expected '$expected'"
    failed=1
  fi
done <<'TABLE'
vorteka-cli ag	agenda
vorteka-cli co	convert
vorteka-cli --v	--version
vorteka-cli --data /tmp/x.dat li	list
vorteka-cli --dir anna ne	next
vorteka-cli agenda --	--days|--json
vorteka-cli agenda --days 	
vorteka-cli list --j	--json
vorteka-cli export --	
vorteka-cli add --kind Sett	Settimanale
vorteka-cli add --kind Q	Quindicinale|Quadrimestrale|Quadriennale
vorteka-cli add --date 2026-12-24 --r	--run-only
vorteka-cli add --message --s	
vorteka-cli add --unit 	0|1|2
vorteka-cc re	rename|remove
vorteka-cc 	list|add|rename|remove|passwd|protect|help
vorteka-cc passwd an	anna|anna maria
vorteka-cc remove b	bruno
vorteka-cc protect anna 	on|off
vorteka-cc add carla --	--protected
vorteka-cc list 	
TABLE
[ $failed -eq 0 ] && echo "completion: ok"
exit $failed
