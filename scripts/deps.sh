#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing. Reports name Arial: fonts-liberation gives its metrics.
set -euo pipefail
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev sqlite3
          libsodium-dev libsecret-1-dev zlib1g-dev libcurl4-openssl-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev poppler-utils python3-pyftpdlib xvfb xauth fonts-liberation)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
