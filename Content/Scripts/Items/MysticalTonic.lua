-- A mystical tonic: in the next fight 2 Willpower come back at the start of each of the hero's first
-- three turns (WillpowerRestoration). A crafting material: with Sulfur it makes a
-- LightningInABottle, and a MasterStaffOfInhibition needs one.
MysticalTonic = HealingPotion:New({
	Description = "MysticalTonic_DESC",
	Tier = 2,
	Price = 45,
	StackMax = 3,
	Icon = "MysticalTonic.png",
	GUINode = "MysticalTonicNode",
	Boost = "WillpowerRestoration",
})
