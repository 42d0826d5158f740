-- A bundle of furs the hero carries into chapter 1: a jacket of one Defense and one Fortitude for a
-- hero who wants to leave the old brigandine behind.
BundleOfFurs = Item:New({
	Description = "BundleOfFurs_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
	Price = 40,
	Defense = 1,
	Fortitude = 1,
	StackMax = 1,
	Icon = "BundleOfFurs.png",
	GUINode = "BundleOfFursNode",
})
