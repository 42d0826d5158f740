-- The potion vendor of ring 2: potions and elixirs of every tier at a vendor's price; buys potions.
PotionVendor = MerchantScript:New({
	MerchantName = "PotionVendor",
	GUINode = "PotionVendorNode",
	IconNode = "PotionVendorIconNode",
	ItemType = "misc",
	ItemSubtype = "potion",
	MiscSellMultiplier = 0.8,
	Wares = {
		{ 15, "HealingPotion" },
		{ 12, "MysticalTonic" },
		{ 10, "ElixirOfVim" },
		{ 8, "PotionOfFirebreath" },
		{ 8, "PotionOfInvisibility" },
		{ 8, "LightningInABottle" },
		{ 6, "KnowledgeInABottle" },
		{ 7, "PotionOfHardiness" },
		{ 7, "PotionOfMind" },
		{ 7, "PotionOfDefense" },
		{ 6, "ElixirOfMana" },
		{ 3, "GoldenPotion" },
		{ 3, "ElixirOfFortune" },
	},
})
