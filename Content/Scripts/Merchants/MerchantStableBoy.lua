-- The stable boy of the Merrow inn, who keeps the messenger pigeons (chapter 4) and sells road goods behind them.
MerchantStableBoy = MerchantScript:New({
	MerchantName = "MerchantStableBoy",
	GUINode = "MerchantStableBoyNode",
	IconNode = "MerchantStableBoyIconNode",
	Wares = {
		{ 100, "MessengerPigeon" },
		{ 10, "DriedMeat" },
		{ 10, "LengthOfRope" },
		{ 10, "WayfarerGarb" },
		{ 10, "LeatherBraces" },
	},
})
