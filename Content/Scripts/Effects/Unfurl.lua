-- A dragon's wings spread as a shield: they take the first 3 Defense damage the dragon would suffer, until the end of its foe's second turn.
Unfurl = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 2,
	Icon = "Unfurl.png",
})

local WingGuard = 3

function Unfurl:OnAttach()
	self.Left = WingGuard
	self.Owner:AddDefenseProtection()
end

function Unfurl:OnDetach()
	self.Owner:RemoveDefenseProtection()
end

function Unfurl:OnTakeDefenseDamage(damage)
	local left = self.Left or 0
	if damage <= 0 or left <= 0 then
		return damage
	end
	local stopped = math.min(damage, left)
	self.Left = left - stopped
	return damage - stopped
end
