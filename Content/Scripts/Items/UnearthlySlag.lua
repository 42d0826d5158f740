-- What the CurseEater leaves of a curse at the amalgamation device: a lump of strange slag. Three
-- of them make a SlagbornCrown.
UnearthlySlag = Item:New({
	Description = "UnearthlySlag_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 180,
	Icon = "UnearthlySlag.png",
	GUINode = "UnearthlySlagNode",
})
