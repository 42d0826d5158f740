-- The tutorial's garb: an old coat of riveted plates, worn from the first fight on. Rank 0, so a
-- hero without armour skills may wear it; two points of Defense.
OldBrigandine = Item:New({
	Description = "OldBrigandine_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
	Price = 30,
	Rank = 0,
	Defense = 2,
	StackMax = 1,
	Icon = "OldBrigandine.png",
	GUINode = "OldBrigandineNode",
})
