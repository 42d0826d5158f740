-- A wand with a storm caught in it: WillpowerDamage, and at the start of each of the wielder's
-- turns it strikes the foe for 2 Fortitude (LightningWandEffect). MerchantMarbanc2 wants one in
-- chapter 6; with a Dagger at the amalgamation device it makes a DaggerOfDeftness.
LightningWand = Item:New({
	Description = "LightningWand_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
	Price = 400,
	WillpowerDamage = 1,
	WornEffect = "LightningWandEffect",
	StackMax = 1,
	Icon = "LightningWand.png",
	GUINode = "LightningWandNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
