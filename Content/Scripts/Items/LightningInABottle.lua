-- Lightning stoppered in a bottle: uncorked, it strikes the foe of the next fight for 4 Fortitude as
-- the fight begins (LightningBottle). Made from a MysticalTonic and Sulfur at the amalgamation
-- device, and there it galvanizes a Brigandine, an OldBrigandine or LeatherBraces.
LightningInABottle = HealingPotion:New({
	Description = "LightningInABottle_DESC",
	Tier = 2,
	Price = 55,
	StackMax = 3,
	Icon = "LightningInABottle.png",
	GUINode = "LightningInABottleNode",
	Boost = "LightningBottle",
})
