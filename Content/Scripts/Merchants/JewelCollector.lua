-- The jewel collector of rings 1 and 2: rings, pendants and valuables, a little below their worth; she pays half
-- the worth of a valuable, more than anyone else.
JewelCollector = MerchantScript:New({
	MerchantName = "JewelCollector",
	GUINode = "JewelCollectorNode",
	IconNode = "JewelCollectorIconNode",
	ItemType = "valuable",
	AccessorySellMultiplier = 0.8,
	ValuableSellMultiplier = 0.8,
	ValuableBuyMultiplier = 0.5,
	Wares = {
		{ 10, "SilverRing" },
		{ 8, "PlainRing" },
		{ 8, "BronzeChoker" },
		{ 8, "BlackPearlRing" },
		{ 8, "AmethystPendant" },
		{ 8, "RiverPearlHairpin" },
		{ 6, "GoldPlatedHeaddress" },
		{ 6, "NecklaceOfEyes" },
		{ 5, "OpalBracelet" },
		{ 5, "ManaDiadem" },
		{ 4, "ClothOfGoldSash" },
		{ 8, "SilverChalice" },
		{ 6, "SmallDiamond" },
		{ 5, "MoonstoneComb" },
		{ 2, "BlackDiamond" },
		{ 3, "ClanheartTotem" },
	},
})
