-- Painted warriors rise from the grass: a feral beastman on ring 1, a greater beastman on ring 2.
TribalAmbush = ScriptedEvent:New({
	Text = "SE_TRIBAL_AMBUSH_TEXT",
	Outcome = "EN_FeralBeastman",
})

function TribalAmbush:OnEnter()
	self.Outcome = Player:GetCurrentRing() > 1 and "EN_GreaterBeastman" or "EN_FeralBeastman"
end
