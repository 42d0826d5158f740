LoadGameObject("ArcaneVessel")

-- A nailed-up box that rattles: pried open with a DubiousImplement (its paired item, used up with
-- it), it holds what an arcane vessel holds (Game:OpenArcaneVessel).
MysteriousBox = ArcaneVessel:New({
	Description = "MysteriousBox_DESC",
	Tier = 3,
	Price = 100,
	StackMax = 2,
	PairedItem = "DubiousImplement",
	Icon = "MysteriousBox.png",
	GUINode = "MysteriousBoxNode",
})
