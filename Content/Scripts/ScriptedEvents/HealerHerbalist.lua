-- A herbalist dresses the hero's bruises and presses a healing potion into their hand.
HealerHerbalist = ScriptedEvent:New({
	Text = "SE_HEALER_HERBALIST_TEXT",
	Outcome = "IT_HealingPotion",
})

function HealerHerbalist:OnEnter()
	Player:ClearFortitudeModifiers()
end
