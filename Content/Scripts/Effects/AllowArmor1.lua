-- An item's power: while the item is worn, armour up to rank 1 may be worn.
AllowArmor1 = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AllowArmor1.png",
})
