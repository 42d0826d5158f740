-- A flower with a smell that carries for a mile, which some characters want (the village woman,
-- MerchantOlum).
PungentFlower = Item:New({
	Description = "PungentFlower_DESC",
	Type = "misc",
	Tier = 3,
	Price = 70,
	StackMax = 2,
	Icon = "PungentFlower.png",
	GUINode = "PungentFlowerNode",
})
