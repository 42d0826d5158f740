-- A herbalist's satchel of restoring herbs: used, it lifts one stack of each exhaustion (Fortitude,
-- Defense and Willpower); with none to lift it does nothing.
HerbalistSatchel = Item:New({
	Description = "HerbalistSatchel_DESC",
	Type = "misc",
	Tier = 3,
	Price = 90,
	StackMax = 2,
	Usable = true,
	Icon = "HerbalistSatchel.png",
	GUINode = "HerbalistSatchelNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

function HerbalistSatchel:OnUse()
	local eased = false
	for _, exhaustion in ipairs({ "FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion" }) do
		if Player:HasEffect(exhaustion) then
			Player:RemoveEffect(exhaustion)
			eased = true
		end
	end
	return eased
end
