#!/usr/bin/env bash
# Cross-builds the Windows program's libraries from Debian's own source packages (apt-get source)
# with Debian's mingw-w64, as static libraries with pkg-config files, into the user's cache folder:
#   ${XDG_CACHE_HOME:-~/.cache}/galdmere/windows-deps/<triple>-<key>
# The key covers the source packages' versions, this script and the toolchain files, so a fresh
# clone on the same machine finds the libraries already built, and a new Debian version of any of
# them (or a change of the recipe) builds them all again. Only the libraries are built: no
# programs, tests or documentation of those packages.
#
# Besides the libraries, licences.txt names each built package, its version and its licence (one line
# each, cut by tabs), and share/copyright/<package> holds its copyright file.
#
# Usage: Tools/build-windows-deps.sh [--print-prefix] [-j JOBS] [TRIPLE]
#   TRIPLE         i686-w64-mingw32 (the default: the 32-bit Windows program) or x86_64-w64-mingw32
#   --print-prefix print only the folder of the libraries on standard output (progress goes to
#                  standard error); the toolchain file reads it
# Needs the packages and the deb-src entry that Tools/install-deps.sh installs.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
print_prefix=0
jobs=$(nproc)
triple=i686-w64-mingw32
while [ $# -gt 0 ]; do
  case "$1" in
    --print-prefix) print_prefix=1 ;;
    -j) jobs=$2; shift ;;
    -j*) jobs=${1#-j} ;;
    *-w64-mingw32) triple=$1 ;;
    *) echo "usage: $0 [--print-prefix] [-j JOBS] [i686-w64-mingw32|x86_64-w64-mingw32]" >&2; exit 2 ;;
  esac
  shift
done
toolchain=$repo/cmake/Toolchain-$triple.cmake
[ -f "$toolchain" ] || { echo "No toolchain file for $triple: $toolchain" >&2; exit 2; }

say() { echo "windows-deps ($triple): $*" >&2; }

# In build order: each needs only those before it. mingw-w64 gives only its threads library,
# winpthreads, which the compiler's runtime links into the program in place of the toolchain's
# (Debian builds that one with its assertions). portaudio19 (the sound output) is last and may
# be missing: the package registry may refuse its source, and the program then plays without sound
# and says so. The JSON parser is headers only; it is installed from its source package like the
# others.
packages=(mingw-w64 zlib libpng1.6 freetype libogg libvorbis lua5.3 glfw3 glew nlohmann-json3 portaudio19)
optional_packages=" portaudio19 "

# The versions apt would fetch: the newest of the configured deb-src entries, read from the names
# of the source descriptions in one query (apt reads its lists once).
uris=$(apt-get source --print-uris --only-source "${packages[@]}" 2>/dev/null) || true
versions=""
for p in "${packages[@]}"; do
  v=$(printf '%s\n' "$uris" | grep -o "'[^']*/${p}_[^/']*\.dsc'" | head -n 1 | sed "s|.*/${p}_||; s|\.dsc'\$||") || true
  if [ -z "$v" ]; then
    say "apt knows no source package $p: add a deb-src entry (Tools/install-deps.sh does) and run apt-get update"
    exit 1
  fi
  versions+="$p $(printf '%s' "$v" | sed 's/%2[bB]/+/g; s/%3[aA]/:/g; s/%7[eE]/~/g')"$'\n'
done
key=$( { echo "$triple"; printf '%s' "$versions"; cat "$0" "$toolchain" "$repo/cmake/Toolchain-mingw-w64.cmake"; } \
       | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/galdmere/windows-deps
prefix=$cache/$triple-$key

finish() {
  if [ "$print_prefix" = 1 ]; then echo "$prefix"; else say "libraries for $triple in $prefix"; fi
  exit 0
}
[ -f "$prefix/.complete" ] && finish

mkdir -p "$cache"
# One build at a time per system and cache (the two systems may build side by side); whoever waited
# finds the result of the first.
exec 9>"$cache/.lock-$triple"
flock 9
[ -f "$prefix/.complete" ] && finish

started=$(date +%s)
work=$(mktemp -d "$cache/work-$triple-XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/prefix
# The toolchain reads the libraries built so far from here (and must not start this script again).
mkdir -p "$stage/lib/pkgconfig" "$stage/include" "$work/src"
log=$work/build.log
say "building the Windows libraries for $triple (log: $log, kept on failure in $cache/last-failure.log)"
fail() {
  say "failed: $*"
  cp "$log" "$cache/last-failure.log" 2>/dev/null || true
  tail -n 40 "$log" >&2 || true
  exit 1
}
run() { "$@" >>"$log" 2>&1 || fail "$*"; }

cc="$triple-gcc-posix"
ar="$triple-ar"
# Without assertions, as a release is built; and the paths of this machine's work folder, which a
# library keeps for its messages (__FILE__), are written as "." instead.
cflags="-O2 -DNDEBUG -ffile-prefix-map=$work=."

# Unpacks the source package into $work/src and prints its folder. A version whose files the
# registry refuses gives way to the next older one that apt knows.
fetch() {
  local name=$1 version first=1
  for version in $(apt-cache showsrc --only-source "$name" 2>/dev/null | sed -n 's/^Version: //p' | sort -rVu); do
    if (cd "$work/src" && apt-get source -qq --only-source "$name=$version" >>"$log" 2>&1); then
      [ "$first" = 1 ] || say "$name: the registry refused the newest source; building $version"
      echo "$name $version" >>"$stage/versions.txt"
      find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -n 1
      return 0
    fi
    first=0
  done
  return 1
}

# A library compiled straight from its C files: folder, library name, compiler flags, files.
compile_static() {
  local dir=$1 lib=$2 flags=$3; shift 3
  local objects=() f
  for f in "$@"; do
    run $cc $cflags $flags -c "$dir/$f" -o "$work/obj-$lib-$(basename "${f%.c}").o"
    objects+=("$work/obj-$lib-$(basename "${f%.c}").o")
  done
  run $ar rcs "$stage/lib/lib$lib.a" "${objects[@]}"
}

# An upstream CMake build, static, with the project's toolchain: folder, then cache settings.
cmake_build() {
  local dir=$1; shift
  run cmake -S "$dir" -B "$dir/build-$triple" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGALDMERE_WINDOWS_DEPS="$stage" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=." "$@"
  run cmake --build "$dir/build-$triple" -j "$jobs"
  run cmake --install "$dir/build-$triple"
}

pc_file() {  # name, version, cflags, libs, requires
  cat >"$stage/lib/pkgconfig/$1.pc" <<EOF
prefix=$stage
Name: $1
Description: $1 for $triple, static
Version: $2
Requires: $5
Cflags: -I\${prefix}/include $3
Libs: -L\${prefix}/lib $4
EOF
}

# The licence of each library, for the credits file of the Windows program's folder; each
# package's copyright file (its makers and the licences' full texts) is kept beside them.
licence_of() {
  case "$1" in
    mingw-w64) echo "MIT and BSD-3-Clause (winpthreads)" ;;
    zlib) echo "Zlib" ;;
    libpng1.6) echo "libpng-2.0" ;;
    freetype) echo "FreeType License (FTL) or GPL-2.0-or-later" ;;
    libogg | libvorbis) echo "BSD-3-Clause" ;;
    lua5.3 | nlohmann-json3) echo "MIT" ;;
    glfw3) echo "Zlib" ;;
    glew) echo "BSD-3-Clause and MIT" ;;
    portaudio19) echo "MIT (PortAudio)" ;;
    *) return 1 ;;
  esac
}
mkdir -p "$stage/share/copyright"

built=()
for p in "${packages[@]}"; do
  package_started=$(date +%s)
  if ! src=$(fetch "$p"); then
    if [[ "$optional_packages" == *" $p "* ]]; then
      say "$p: the package registry gives no source of it; the Windows program is built without it"
      continue
    fi
    fail "apt-get source $p"
  fi
  case "$p" in
    mingw-w64)
      # The library's own assert, which keeps its texts whatever NDEBUG says, gives way to the C
      # library's when <assert.h> comes first; NDEBUG then leaves no assertion text. The start-up
      # code assembled beside it takes no C headers.
      mkdir "$src/build-$triple"
      (cd "$src/build-$triple" &&
        run ../mingw-w64-libraries/winpthreads/configure --host="$triple" --prefix="$stage" --disable-shared \
          --enable-static CC="$cc" CFLAGS="$cflags -include assert.h" CCASFLAGS="-O2")
      run make -C "$src/build-$triple" -j "$jobs"
      # The headers are the toolchain's own (the same source); -lpthread finds the library here first.
      cp "$src/build-$triple/.libs/libwinpthread.a" "$stage/lib/libpthread.a"
      cp "$src/build-$triple/.libs/libwinpthread.a" "$stage/lib/libwinpthread.a"
      ;;
    zlib)
      compile_static "$src" z "" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c \
        gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
      cp "$src/zlib.h" "$src/zconf.h" "$stage/include/"
      pc_file zlib "$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")" "" "-lz" ""
      ;;
    libpng1.6)
      cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON
      ;;
    freetype)
      # Plain outline fonts are all the game draws.
      cmake_build "$src" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
      ;;
    libogg)
      cmake_build "$src" -DINSTALL_DOCS=OFF
      ;;
    libvorbis)
      cmake_build "$src"
      ;;
    lua5.3)
      # As Debian builds it (its Makefile's flags); lua.c and luac.c are the stand-alone programs.
      mapfile -t lua_files < <(cd "$src/src" && ls l*.c | grep -v -x -e lua.c -e luac.c)
      compile_static "$src/src" lua5.3 "-DLUA_COMPAT_5_2" "${lua_files[@]}"
      mkdir -p "$stage/include/lua5.3"
      cp "$src"/src/{lua.h,luaconf.h,lualib.h,lauxlib.h,lua.hpp} "$stage/include/lua5.3/"
      pc_file lua5.3 "5.3.$(sed -n 's/^#define LUA_VERSION_RELEASE[^"]*"\(.*\)"/\1/p' "$src/src/lua.h")" \
        "-I\${prefix}/include/lua5.3" "-llua5.3" ""
      ;;
    glfw3)
      cmake_build "$src" -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
      ;;
    glew)
      # One C file; the static form is what GLEW_STATIC selects in its header.
      compile_static "$src" glew32 "-DGLEW_STATIC -DGLEW_NO_GLU -I$src/include" src/glew.c
      mkdir -p "$stage/include/GL"
      cp "$src"/include/GL/{glew.h,wglew.h} "$stage/include/GL/"
      pc_file glew "$(awk '/^GLEW_(MAJOR|MINOR|MICRO) =/ { v = v (v == "" ? "" : ".") $3 } END { print v }' "$src/config/version")" \
        "-DGLEW_STATIC -DGLEW_NO_GLU" "-lglew32 -lopengl32" ""
      ;;
    nlohmann-json3)
      # Headers only: the layout reader's JSON parser, installed with its CMake package files.
      cmake_build "$src" -DJSON_BuildTests=OFF -DJSON_Install=ON
      ;;
    portaudio19)
      # The library with the one Windows output every Windows has (MME, through winmm); its own
      # build files want a DirectX SDK for the others.
      compile_static "$src" portaudio "-DPA_USE_WMME=1 -I$src/include -I$src/src/common -I$src/src/os/win" \
        src/common/pa_{allocation,converters,cpuload,debugprint,dither,front,process,ringbuffer,stream,trace}.c \
        src/os/win/pa_win_{coinitialize,hostapis,util,waveformat}.c src/hostapi/wmme/pa_win_wmme.c
      cp "$src"/include/{portaudio.h,pa_win_wmme.h,pa_win_waveformat.h} "$stage/include/"
      pc_file portaudio-2.0 "$(tail -n 1 "$stage/versions.txt" | cut -d' ' -f2 | sed 's/-[^-]*$//')" "" \
        "-lportaudio -lwinmm -lole32 -luuid" ""
      ;;
  esac
  cp "$src/debian/copyright" "$stage/share/copyright/$p" || fail "$p has no debian/copyright"
  printf '%s\t%s\t%s\n' "$p" "$(tail -n 1 "$stage/versions.txt" | cut -d' ' -f2)" "$(licence_of "$p")" >>"$stage/licences.txt"
  built+=("$p")
  say "$p $(tail -n 1 "$stage/versions.txt" | cut -d' ' -f2): fetched and built in $(( $(date +%s) - package_started )) s"
done

# Only static libraries are here, so each pkg-config file's private needs become its plain ones:
# what a consumer links is then complete without asking for --static.
for pc in "$stage"/lib/pkgconfig/*.pc; do
  awk '
    /^Libs\.private:/ { libs_private = substr($0, 15); next }
    /^Requires\.private:/ { requires_private = substr($0, 19); next }
    { lines[++n] = $0 }
    END {
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^Libs:/) line = line " " libs_private
        if (line ~ /^Requires:/) { line = line " " requires_private; requires_private = "" }
        print line
      }
      if (requires_private != "") print "Requires: " requires_private
    }' "$pc" >"$pc.new"
  # The files are read in place, wherever the cache folder lies.
  sed -i "s|$stage|$prefix|g" "$pc.new"
  mv "$pc.new" "$pc"
done
grep -rl "$stage" "$stage/lib/cmake" 2>/dev/null | xargs -r sed -i "s|$stage|$prefix|g"
rm -rf "$stage/share/doc" "$stage/share/man" "$stage/bin"

touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
# Older builds of the same triple are of no more use.
for old in "$cache/$triple"-*; do
  [ "$old" = "$prefix" ] || rm -rf "$old"
done
say "built ${built[*]} in $(( $(date +%s) - started )) s"
finish
