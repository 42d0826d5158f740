-- A shepherd begs the hero to see off the beast that takes his sheep: a beastman on ring 1, a hillstrider ogre in
-- the mountains.
ShepherdApproaches = ScriptedEvent:New({
	Text = "SE_SHEPHERD_APPROACHES_TEXT",
	Outcome = "EN_Beastman",
})

function ShepherdApproaches:OnEnter()
	self.Outcome = Player:GetCurrentRing() > 1 and "EN_HillstriderOgre" or "EN_Beastman"
end
