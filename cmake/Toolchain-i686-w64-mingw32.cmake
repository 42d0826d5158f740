# 32-bit Windows with Debian's mingw-w64: the toolchain of Galdmere.exe (the "windows" preset).

set(GALDMERE_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)

include(${CMAKE_CURRENT_LIST_DIR}/Toolchain-mingw-w64.cmake)
