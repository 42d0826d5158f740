-- A spirit thins into mist: every blow it takes is halved until the end of its foe's next turn.
Fade = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 1,
	Icon = "Fade.png",
})

function Fade:OnAttach()
	self.Owner:AddFortitudeProtection()
	self.Owner:AddDefenseProtection()
	self.Owner:AddWillpowerProtection()
end

function Fade:OnDetach()
	self.Owner:RemoveFortitudeProtection()
	self.Owner:RemoveDefenseProtection()
	self.Owner:RemoveWillpowerProtection()
end

-- Halved downwards, so a blow of 1 passes through the mist without harm.
local function Halve(self, damage)
	if damage > 0 then
		return damage // 2
	end
	return damage
end

Fade.OnTakeFortitudeDamage = Halve
Fade.OnTakeDefenseDamage = Halve
Fade.OnTakeWillpowerDamage = Halve
