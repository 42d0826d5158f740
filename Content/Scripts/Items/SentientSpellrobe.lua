-- A robe that knows spells of its own: five points of Willpower, one of WillpowerDamage and one of
-- Defense.
SentientSpellrobe = Item:New({
	Description = "SentientSpellrobe_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 4,
	Price = 900,
	Willpower = 5,
	WillpowerDamage = 1,
	Defense = 1,
	StackMax = 1,
	Icon = "SentientSpellrobe.png",
	GUINode = "SentientSpellrobeNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})
