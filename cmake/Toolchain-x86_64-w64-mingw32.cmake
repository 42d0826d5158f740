# 64-bit Windows with Debian's mingw-w64: the 64-bit Galdmere.exe (the "windows64" preset) and the
# Windows tests, since this machine's wine64 runs 64-bit Windows programs only.

set(GALDMERE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/Toolchain-mingw-w64.cmake)
