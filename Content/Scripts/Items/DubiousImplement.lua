-- A strange tool of hooks and levers that no honest trade uses: it pries open a MysteriousBox, and
-- MerchantOlum buys it.
DubiousImplement = Item:New({
	Description = "DubiousImplement_DESC",
	Type = "misc",
	Tier = 3,
	Price = 80,
	StackMax = 2,
	Icon = "DubiousImplement.png",
	GUINode = "DubiousImplementNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
