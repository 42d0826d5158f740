#pragma once

#include "Game/Merchants/Merchant.h"
#include "Scripting/GameObjectsManager.h"

// The merchants, one object per script.
class CMerchantsManager : public CGameObjectsManager<CMerchant>
{
};
