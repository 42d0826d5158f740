-- A brand that drinks what it cuts: two points of FortitudeDamage, and while it is held the wielder
-- knows the blow that heals as it strikes (ResplendentBlow).
VoraciousBrand = Item:New({
	Description = "VoraciousBrand_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 420,
	FortitudeDamage = 2,
	Restorative = true,
	WornSkill = "ResplendentBlow",
	StackMax = 1,
	Icon = "VoraciousBrand.png",
	GUINode = "VoraciousBrandNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
