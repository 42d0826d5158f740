MerchantScript = Place:New({
	MerchantName = "",
	GUINode = "",
	Icon = "merchant.png",
	IconNode = "",
	Currency = 0,
	ItemType = "undefined",
	ItemSubtype = "undefined",
	Wares = { },
	BuyList = { },
	AcceptsFree = false,
	NoMoney = false,
	WeaponSellMultiplier = 1.0,
	GarbSellMultiplier = 1.0,
	AccessorySellMultiplier = 1.0,
	MiscSellMultiplier = 1.0,
	ValuableSellMultiplier = 1.0,
	WeaponBuyMultiplier = 0.1,
	GarbBuyMultiplier = 0.1,
	AccessoryBuyMultiplier = 0.1,
	MiscBuyMultiplier = 0.1,
	ValuableBuyMultiplier = 0.3,
	SpecialExitCondition = false,
})

function MerchantScript:OnEnter()
	Game:ShowMerchant(self.MerchantName)
end

-- Upper bound of r (a percent) and the coins: a fixed sum, or the closed range of a
-- uniform draw. Above the last bound the merchant holds 100.
local CurrencyBands = {
	{ 1, 500 },
	{ 4, 400 },
	{ 9, 300, 350 },
	{ 19, 250, 290 },
	{ 55, 220, 250 },
	{ 90, 150, 200 },
}

function MerchantScript:RollCurrency()
	local r = math.random() * 100.0
	for _, band in ipairs(CurrencyBands) do
		if r <= band[1] then
			if band[3] == nil then
				self.Currency = band[2]
			else
				self.Currency = math.random(band[2], band[3])
			end
			return
		end
	end
	self.Currency = 100
end
