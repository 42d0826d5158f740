-- ReviveEffect: a last grace; once, the fallen bearer stands again with 5 in every pool that emptied.
ReviveEffect = Effect:New({
	Hidden = true,
	Icon = "ReviveEffect.png",
	Strength = 5,
})

-- Fallen as the fight counts it: formidable and mindless bearers stand with one pool empty, the
-- Undersceptre's with two.
local function Fallen(owner, empty)
	if owner:HasEffect("UndersceptreEffect") then
		return empty >= 3
	end
	if owner:HasEffect("Formidable") or owner:HasEffect("FormidableEffect") or owner:HasEffect("NoWillpowerEffect") then
		return empty >= 2
	end
	return empty >= 1
end

local pools = { "Fortitude", "Defense", "Willpower" }

-- Runs at the end of every turn, before the fight looks for the fallen; answers whether it acted.
function ReviveEffect:Revive()
	local owner = self.Owner
	local empty = 0
	for _, pool in ipairs(pools) do
		if owner["Get" .. pool](owner) <= 0 then
			empty = empty + 1
		end
	end
	if empty == 0 or not Fallen(owner, empty) then
		return false
	end
	for _, pool in ipairs(pools) do
		local value = owner["Get" .. pool](owner)
		if value <= 0 then
			owner["Add" .. pool](owner, math.min(self.Strength, owner["GetBase" .. pool](owner)) - value)
		end
	end
	return true
end

function ReviveEffect:OnTurnEnd()
	if self:Revive() then
		self:SetTurnsLifetime(0)
	end
end

function ReviveEffect:OnOpponentTurnEnd()
	if self:Revive() then
		self:SetOpponentTurnsLifetime(1)
	end
end
