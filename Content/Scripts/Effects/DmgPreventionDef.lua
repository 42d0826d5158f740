-- DmgPreventionDef: UncannyDefense's guard; no Defense damage reaches the bearer for the foe's next two turns.
DmgPreventionDef = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 2,
	Icon = "DmgPreventionDef.png",
})

function DmgPreventionDef:OnAttach()
	self.Owner:AddDefenseProtection()
end

function DmgPreventionDef:OnDetach()
	self.Owner:RemoveDefenseProtection()
end

function DmgPreventionDef:OnTakeDefenseDamage(damage)
	return 0
end
