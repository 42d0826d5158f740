-- The smithy: the smith mends the worn garb (the Defense modifiers) and fits it close for 2 Defense more over the
-- next three locations, for twenty coins a tier of the garb (as much as the hero has).
Smithy = Place:New({
	GUINode = "SmithyNode",
	Icon = "Smithy.png",
	SoundEffect = "stab_metallic1.ogg",
})

function Smithy:OnEnter()
	local garb = _G[Player:GetGarb()]
	local tier = type(garb) == "table" and math.tointeger(garb.Tier) or 1
	self:Charge(20 * tier)
	Player:ClearDefenseModifiers()
	Player:AddEffect("TemporaryDefense")
end
