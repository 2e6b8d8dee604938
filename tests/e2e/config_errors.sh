#!/usr/bin/env bash
# A game tree whose configuration is missing or incomplete: the game must stop at once
# with a message naming the missing file or key and a non-zero status.
#   config_errors.sh <KRV> <scratch folder>
set -uo pipefail
game=$1
scratch=$2
rm -rf "$scratch"
failures=0

# case: what the tree holds | what the message must name
check() {
  local name=$1 expected=$2
  local tree=$scratch/$name
  (cd "$tree" && XDG_DATA_HOME=$tree/home SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
     "$game" > "$tree/out.log" 2>&1)
  local status=$?
  if [ "$status" -eq 0 ]; then
    echo "FAILED: $name: the game started (status 0)"; failures=$((failures + 1)); return
  fi
  if ! grep -qF "$expected" "$tree/out.log"; then
    echo "FAILED: $name: the message does not name $expected:"; cat "$tree/out.log"; failures=$((failures + 1)); return
  fi
  echo "ok: $name: status $status, names $expected"
}

mkdir -p "$scratch/no_parameters"
check no_parameters "Content/Config/WIN_GameParameters.cfg"

mkdir -p "$scratch/no_application_role/Content/Config"
printf 'JourneyManager.default = Content/Config/Journey.xml\nEndConfigFile\n' \
  > "$scratch/no_application_role/Content/Config/WIN_GameParameters.cfg"
check no_application_role "ApplicationConfig.default"

exit $failures
