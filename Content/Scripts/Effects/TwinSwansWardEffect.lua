-- TwinSwansWard's power: three Defense points in every fight that starts while no drain weighs on
-- the hero. A drain may come at any place after the ward is put on, so it is reckoned afresh at the
-- start of each fight as well as when it attaches (the hero's rest attaches it again).
TwinSwansWardEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "TwinSwansWardEffect.png",
})

function TwinSwansWardEffect:Reckon()
	local owner = self.Owner
	local drained = owner:HasEffect("FortitudeDrain") or owner:HasEffect("DefenseDrain") or
		owner:HasEffect("WillpowerDrain")
	local bonus = drained and 0 or 3
	local applied = self.Applied or 0
	if bonus ~= applied then
		owner:ApplyDefenseBonus(bonus - applied)
		self.Applied = bonus
		-- A zero entry on the stack makes the stats display show the new value.
		owner:AddDefense(0)
	end
end

function TwinSwansWardEffect:OnAttach()
	self:Reckon()
end

function TwinSwansWardEffect:OnEncounterStart()
	self:Reckon()
end

function TwinSwansWardEffect:OnDetach()
	self.Owner:RemoveDefenseBonus(self.Applied or 0)
	self.Applied = 0
end
