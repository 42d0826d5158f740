#include "Game/Merchants/MerchantsManager.h"
