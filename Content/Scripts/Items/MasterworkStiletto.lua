-- A stiletto from a master's bench: two points of FortitudeDamage, and Backstab while it is worn.
MasterworkStiletto = Item:New({
	Description = "MasterworkStiletto_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 3,
	Price = 320,
	FortitudeDamage = 2,
	WornSkill = "Backstab",
	StackMax = 1,
	Icon = "MasterworkStiletto.png",
	GUINode = "MasterworkStilettoNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
