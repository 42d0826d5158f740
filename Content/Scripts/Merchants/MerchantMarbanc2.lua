-- Marbanc again, chapter 6: for the memory device he takes a black diamond, a lightning wand, a mana diadem and an
-- aboriginal dreamcatcher, freely or for a price, and sells rarer draughts.
MerchantMarbanc2 = MerchantScript:New({
	MerchantName = "MerchantMarbanc2",
	GUINode = "MerchantMarbancNode",
	IconNode = "MerchantMarbancIconNode",
	BuyList = { "BlackDiamond", "LightningWand", "ManaDiadem", "AboriginalDreamcatcher" },
	AcceptsFree = true,
	Wares = {
		{ 25, "ElixirOfMana" },
		{ 20, "DragonBlood" },
		{ 20, "GoldenPotion" },
		{ 20, "ElixirOfFortune" },
		{ 15, "GreaterArcaneVessel" },
	},
})
