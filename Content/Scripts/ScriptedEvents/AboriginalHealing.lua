-- An old healer of the first people paints the hero's brow with ash: every exhaustion and drain lifts.
AboriginalHealing = ScriptedEvent:New({
	Text = "SE_ABORIGINAL_HEALING_TEXT",
	Outcome = "NE_Nothing",
})

function AboriginalHealing:OnEnter()
	Player:ClearFortitudeModifiers()
	Player:ClearDefenseModifiers()
	Player:ClearWillpowerModifiers()
end
