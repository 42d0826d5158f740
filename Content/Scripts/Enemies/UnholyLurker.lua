-- The unholy lurker: a horror that crept out of the cult's rites to besiege the sanctuary in chapter 5; it makes the blood boil in the veins and drinks it.
UnholyLurker = Enemy:New({
	Tier = 6,
	Fortitude = 21,
	Defense = 5,
	Willpower = 16,
	LootDropChance = 55,
	Types = { "Horror" },
	GUINode = "NightmareNode",
})

-- It sets the blood boiling in a foe who is not bleeding, and drinks when it is hurt.
function UnholyLurker:AttackAction()
	if not Player:HasEffect("Bleeding") then
		return "Bloodboil", 10
	elseif self:GetFortitude() * 3 < self:GetBaseFortitude() * 2 then
		return "SapBlood", 10
	elseif math.random(100) <= 50 then
		return "SapBlood", 10
	end
	return "Bloodboil", 10
end

function UnholyLurker:Bloodboil()
	self:DealFortitudeRandomDamage(2, 4)
	Player:AddEffect("Bleeding")
end

-- What it drinks closes a third as much of its own wounds, never past its full strength.
function UnholyLurker:SapBlood()
	local taken = self:DealFortitudeRandomDamage(2, 4)
	local mend = math.min(taken // 3 + 1, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end
