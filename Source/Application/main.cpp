#include <cstdio>

// The start-up sequence (settings, window, scene, scripts) is not built yet; until it is, the
// program says so instead of pretending to run.
int main()
{
    std::printf("Galdmere: the game's start-up is not built yet in this version.\n");
    return 0;
}
