#!/usr/bin/env bash
# Fails, naming them, when entries of scripts/setup.sh's package lists are not installed under
# that very name (scripts/test installs them first, so such a name is a virtual package).
set -euo pipefail
source "$1/scripts/setup.sh"
mapfile -t missing < <(tessaron_missing_packages "${PACKAGES[@]}" "${LEAN_PACKAGES[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed under these names: ${missing[*]}" >&2
  exit 1
fi
echo "all ${#PACKAGES[@]} + ${#LEAN_PACKAGES[@]} packages installed under their names"
