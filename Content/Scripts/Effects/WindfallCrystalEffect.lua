-- WindfallCrystalEffect: the WindfallCrystal's fortune; three points of Luck while it is worn, and
-- every foe the bearer faces drops its loot 20 in a hundred more often (a foe that never drops
-- keeps to that).
WindfallCrystalEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "WindfallCrystalEffect.png",
	Luck = 3,
	Windfall = 20,
})

function WindfallCrystalEffect:OnAttach()
	self.Applied = self.Luck
	self.Owner:ApplyLuckBonus(self.Applied)
end

function WindfallCrystalEffect:OnDetach()
	self.Owner:RemoveLuckBonus(self.Applied or 0)
	self.Applied = 0
end

-- The chance is the foe's own field, read again when it falls; each foe of a run is raised once.
function WindfallCrystalEffect:Enrich()
	local foe = self.Owner:GetOpponent()
	local chance = foe and foe.LootDropChance
	if foe and not foe.WindfallRaised and math.type(chance) == "integer" and chance >= 0 then
		foe.LootDropChance = math.min(chance + self.Windfall, 100)
		foe.WindfallRaised = true
	end
end

function WindfallCrystalEffect:OnEncounterStarted()
	self:Enrich()
end

function WindfallCrystalEffect:OnTurnStart()
	self:Enrich()
end
