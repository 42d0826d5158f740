-- The young pirate of the Merrow inn, who sells the journal he stole from the river pirates (chapter 4) and the
-- rest of his takings after it; buys valuables.
YoungPirate = MerchantScript:New({
	MerchantName = "YoungPirate",
	GUINode = "YoungPirateNode",
	IconNode = "YoungPirateIconNode",
	Wares = {
		{ 100, "PilferedJournal" },
		{ 10, "PotionOfInvisibility" },
		{ 10, "Shank" },
		{ 10, "RiverPearlHairpin" },
		{ 10, "SellswordsAttire" },
	},
})
