-- An item's power: while the item is worn, armour up to rank 3 may be worn.
AllowArmor3 = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AllowArmor3.png",
})
