-- Marbanc in his lair, chapter 6: he takes the silver (a silver chalice or a silver ring) and the mandrake root his
-- conjuration needs, freely or for a price, and sells his potions.
MerchantMarbanc = MerchantScript:New({
	MerchantName = "MerchantMarbanc",
	GUINode = "MerchantMarbancNode",
	IconNode = "MerchantMarbancIconNode",
	BuyList = { "SilverChalice", "SilverRing", "MandrakeRoot" },
	AcceptsFree = true,
	Wares = {
		{ 25, "ElixirOfMana" },
		{ 20, "PotionOfMind" },
		{ 20, "PotionOfHardiness" },
		{ 20, "PotionOfDefense" },
		{ 15, "MysticalTonic" },
	},
})
