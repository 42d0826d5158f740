-- Olum the stranger, a collector of curiosities who comes for the creation myth scroll in chapter 3: he pays its
-- full worth and keeps a full purse for it; the screen waits for a trade before it lets the hero go.
MerchantOlum = MerchantScript:New({
	MerchantName = "MerchantOlum",
	GUINode = "MerchantOlumNode",
	IconNode = "MerchantOlumIconNode",
	BuyList = { "CreationMythScroll", "DubiousImplement", "PungentFlower" },
	MiscBuyMultiplier = 1.0,
	WeaponSellMultiplier = 1.2,
	AccessorySellMultiplier = 1.2,
	MiscSellMultiplier = 1.2,
	SpecialExitCondition = true,
	Wares = {
		{ 20, "ArcaneVessel" },
		{ 20, "KnowledgeInABottle" },
		{ 20, "LuckyBean" },
		{ 15, "OrbOfIllusions" },
		{ 15, "RingOfJinxes" },
		{ 10, "ArcanistPuzzlebox" },
	},
})

function MerchantOlum:RollCurrency()
	self.Currency = 400
end
