-- A grand hunt drives its quarry straight at the hero: a feral beastman on ring 1, a greater one beyond it.
GrandHunt = ScriptedEvent:New({
	Text = "SE_GRAND_HUNT_TEXT",
	Outcome = "EN_FeralBeastman",
})

function GrandHunt:OnEnter()
	self.Outcome = Player:GetCurrentRing() > 1 and "EN_GreaterBeastman" or "EN_FeralBeastman"
end
