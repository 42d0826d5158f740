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
  # the game's art, music, sounds and lettering (Content/Assets.manifest), and the tool that converts them
  wesnoth-1.16-data wesnoth-1.16-music fonts-adf-baskervald fonts-adf-oldania python3-pil
  wesnoth-1.16-httt wesnoth-1.16-l wesnoth-1.16-sof wesnoth-1.16-sota wesnoth-1.16-trow wesnoth-1.16-tsg
  wesnoth-1.16-nr wesnoth-1.16-did
  # the Windows program: mingw-w64 cross compilers (POSIX threads, for std::thread), Debian's tools
  # to fetch and unpack the source packages its libraries are built from, wine64 and the locale
  # sources (a Japanese code page) for its tests, icoutils (and Pillow, above) for its icon, and
  # the game art the icon is made from, zip for the program's zip and unzip to test it
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix dpkg-dev wine64 locales icoutils wesnoth-1.16-data zip unzip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

# The Windows libraries are built from Debian's source packages (Tools/build-windows-deps.sh), which
# apt only fetches with a deb-src entry: one beside each deb entry of the system's own sources.
src_list=/etc/apt/sources.list.d/galdmere-deb-src.sources
need_src=0
if ! grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; then
  need_src=1
fi
[ ${#missing[@]} -eq 0 ] && [ "$need_src" = 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]} (and a deb-src entry)" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
if [ "$need_src" = 1 ]; then
  # The same Debian entries as the system's deb ones, as deb-src; other vendors' entries are left
  # out, since they may publish no sources.
  echo "Adding deb-src entries for Debian's source packages: $src_list"
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -e "$f" ] || continue
      # "deb [options] URI suite components" as a deb822 stanza.
      awk '$1 == "deb" && /debian/ {
             i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
             comps = $(i + 2); for (j = i + 3; j <= NF; j++) comps = comps " " $j
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n", $i, $(i + 1), comps }' "$f"
    done
  } | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
