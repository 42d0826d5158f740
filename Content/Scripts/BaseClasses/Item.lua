Item = {
	Description = "ITEM_DESCRIPTION_STUB",
	Price = 0,
	Cursed = false,
	Rank = 0,
	Type = "undefined",
	Subtype = "undefined",
	Fortitude = 0,
	Defense = 0,
	Willpower = 0,
	FortitudeDamage = 0,
	DefenseDamage = 0,
	WillpowerDamage = 0,
	FizzleChance = 0,
	StackMax = 2,
	OverrideCheapestItem = false,
	Tier = 1,
	Icon = "DefaultItemIcon",
	PickUpSound = "pickup_generic.ogg",
	PutDownSound = "putdown_generic.ogg",
	PairedItem = "",
	Restorative = false,
	Usable = false,
	Destructible = true,
}

function Item:OnEquip()
end

function Item:OnUnequip()
end

function Item:OnUse()
	return true
end
