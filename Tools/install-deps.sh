#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need, and only those
# that are missing. Safe to run again; does nothing when everything is present.
set -euo pipefail

packages=(
  # toolchain (clang, its sanitizer and fuzzer runtimes and lld build the sanitizer build; ccache
  # keeps compiled files across builds where the machine keeps its cache)
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev lld ccache
  # libraries the game and its engine layer link
  liblua5.3-dev libglfw3-dev libglew-dev libgl1-mesa-dri
  libfreetype-dev libfontconfig-dev fonts-dejavu-core libpng-dev
  libopenal-dev libvorbis-dev nlohmann-json3-dev
  # tests and benchmarks
  libgtest-dev libbenchmark-dev xvfb xauth xdotool
  sox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
