-- MasterStaffOfInhibitionEffect: the master staff's binding; every foe the bearer faces, also each
-- foe of a run, is laid under InhibitionEffect for the rest of its fight.
MasterStaffOfInhibitionEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "MasterStaffOfInhibitionEffect.png",
})

function MasterStaffOfInhibitionEffect:Bind()
	local foe = self.Owner:GetOpponent()
	if foe and not foe:HasEffect("InhibitionEffect") then
		foe:AddEffect("InhibitionEffect")
	end
end

function MasterStaffOfInhibitionEffect:OnEncounterStarted()
	self:Bind()
end

function MasterStaffOfInhibitionEffect:OnTurnStart()
	self:Bind()
end
