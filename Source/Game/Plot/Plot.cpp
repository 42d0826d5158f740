#include "Game/Plot/Plot.h"
