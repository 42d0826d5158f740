-- Two highwaymen block the road and one steps forward to duel: a seasoned brigand on ring 1, an infamous killer
-- beyond it.
HighwaymenDuel = ScriptedEvent:New({
	Text = "SE_HIGHWAYMEN_DUEL_TEXT",
	Outcome = "EN_SeasonedBrigand",
})

function HighwaymenDuel:OnEnter()
	self.Outcome = Player:GetCurrentRing() > 1 and "EN_InfamousKiller" or "EN_SeasonedBrigand"
end
