#include "Game/StatisticData.h"
