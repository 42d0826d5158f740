-- TwinSwansWard's power: three Defense points while no drain weighs on the hero. It is reckoned
-- when it attaches; the hero's rest attaches it afresh once the drains are gone.
TwinSwansWardEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "TwinSwansWardEffect.png",
})

function TwinSwansWardEffect:OnAttach()
	local owner = self.Owner
	local drained = owner:HasEffect("FortitudeDrain") or owner:HasEffect("DefenseDrain") or
		owner:HasEffect("WillpowerDrain")
	self.Applied = drained and 0 or 3
	owner:ApplyDefenseBonus(self.Applied)
end

function TwinSwansWardEffect:OnDetach()
	self.Owner:RemoveDefenseBonus(self.Applied or 0)
	self.Applied = 0
end
