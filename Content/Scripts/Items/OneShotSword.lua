-- A cursed sword that gives its bearer one terrible stroke per fight (GreaterFuror while worn), and
-- shakes every other skill.
OneShotSword = Item:New({
	Description = "OneShotSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 160,
	FortitudeDamage = 1,
	FizzleChance = 10,
	Cursed = true,
	WornSkill = "GreaterFuror",
	StackMax = 1,
	Icon = "OneShotSword.png",
	GUINode = "OneShotSwordNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
