-- Per-fight counters that skill and achievement scripts read.
Encounter = {
	Loot = false,
	ChipShotHits = 0,
	ProtectiveSphereCasts = 0,
}

function Encounter:OnStart()
	self.ChipShotHits = 0
	self.ProtectiveSphereCasts = 0
end

function Encounter:OnStop()
end

function Encounter:AddChipShotHit()
	self.ChipShotHits = self.ChipShotHits + 1
end

function Encounter:AddProtectiveSphereCast()
	self.ProtectiveSphereCasts = self.ProtectiveSphereCasts + 1
end

function Encounter:GetChipShotHits()
	return self.ChipShotHits
end

function Encounter:GetProtectiveSphereCasts()
	return self.ProtectiveSphereCasts
end
