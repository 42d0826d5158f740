-- Strips of dried meat for the road: eaten, they lift one stack of Fortitude exhaustion; with none
-- to lift they do nothing.
DriedMeat = Item:New({
	Description = "DriedMeat_DESC",
	Type = "misc",
	Tier = 1,
	Price = 10,
	StackMax = 3,
	Usable = true,
	Icon = "DriedMeat.png",
	GUINode = "DriedMeatNode",
})

function DriedMeat:OnUse()
	if not Player:HasEffect("FortitudeExhaustion") then
		return false
	end
	Player:RemoveEffect("FortitudeExhaustion")
	return true
end
