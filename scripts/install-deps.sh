#!/usr/bin/env bash
# Installs the Debian packages listed in the given package files (idempotent).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pkgs=()
for f in "$@"; do
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] && continue
    pkgs+=("$p")
  done < "$here/$f"
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [[ $(id -u) -eq 0 ]] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
