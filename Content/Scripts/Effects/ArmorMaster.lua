-- A passive skill of three levels: armour up to the rank of its level may be worn.
ArmorMaster = Effect:New({
	Icon = "ArmorMaster.png",
	Silent = true,
	MaxLevel = 3,
})

function ArmorMaster:GetPassiveEffectValue(level)
	return tostring(level)
end
