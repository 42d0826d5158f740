-- An item's power: while the item is worn, armour up to rank 2 may be worn.
AllowArmor2 = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AllowArmor2.png",
})
