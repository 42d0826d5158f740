-- The armour vendor of ring 2: mail, plate, jackets and robes of tiers 2 and 3 at a vendor's price; buys garb.
ArmorVendor = MerchantScript:New({
	MerchantName = "ArmorVendor",
	GUINode = "ArmorVendorNode",
	IconNode = "ArmorVendorIconNode",
	ItemType = "garb",
	GarbSellMultiplier = 0.8,
	Wares = {
		{ 10, "DuelistMesh" },
		{ 8, "FeyMail" },
		{ 8, "MailOfVim" },
		{ 6, "InscribedPlate" },
		{ 6, "GorgonArmor" },
		{ 8, "OgrehideCoat" },
		{ 10, "SellswordsAttire" },
		{ 8, "EnchantedLynxFurs" },
		{ 8, "DruidicMantle" },
		{ 8, "EnsorcelledGarment" },
		{ 5, "WardenMail" },
		{ 5, "TemperedHauberk" },
		{ 5, "SeersShawl" },
		{ 5, "GreyKnightTabard" },
	},
})
