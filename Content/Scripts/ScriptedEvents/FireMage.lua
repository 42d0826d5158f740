-- A fire mage in a scorched robe teaches the hero to hold the flame in their breath: a potion of firebreath.
FireMage = ScriptedEvent:New({
	Text = "SE_FIRE_MAGE_TEXT",
	Outcome = "IT_PotionOfFirebreath",
})
