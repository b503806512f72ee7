#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need; a no-op when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format clang-tidy pkg-config desktop-file-utils
  qt6-base-dev qt6-image-formats-plugins libgl-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libxcb1-dev libxcb-xtest0-dev
  xvfb openbox twm x11-utils libjpeg-turbo-progs
  fontconfig fonts-quicksand fonts-crosextra-carlito fonts-comic-neue fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
