-- A dagger blackened with something that keeps its cuts open: FortitudeDamage, and while it is
-- worn the wielder knows how to make a foe bleed (Bleed).
BlackDagger = Item:New({
	Description = "BlackDagger_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 2,
	Price = 170,
	FortitudeDamage = 1,
	WornSkill = "Bleed",
	StackMax = 1,
	Icon = "BlackDagger.png",
	GUINode = "BlackDaggerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
