#include "Game/Merchants/Merchant.h"
