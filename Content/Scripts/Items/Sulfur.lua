-- A lump of yellow sulfur: the crucible's fuel (one unit loaded makes every burn count) and a
-- crafting material (a Vengeant, a LightningInABottle, a PotionOfFirebreath). The amalgamation
-- device's usual leftover when a mix makes nothing.
Sulfur = Item:New({
	Description = "Sulfur_DESC",
	Type = "misc",
	Tier = 1,
	Price = 20,
	StackMax = 5,
	Icon = "Sulfur.png",
	GUINode = "SulfurNode",
})
