-- A spire of truesilver that drinks in spells and gives them back: WillpowerDamage and Willpower,
-- and a Spellbomb cast with it costs a point of Willpower less (TruesilverSpireEffect).
TruesilverSpire = Item:New({
	Description = "TruesilverSpire_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
	Price = 1000,
	WillpowerDamage = 2,
	Willpower = 2,
	WornEffect = "TruesilverSpireEffect",
	StackMax = 1,
	Icon = "TruesilverSpire.png",
	GUINode = "TruesilverSpireNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
