-- A diviner casts bones and curses the hero to stumble: Hysteria, the negative passive skill.
DivinersCurse = ScriptedEvent:New({
	Text = "SE_DIVINERS_CURSE_TEXT",
	Outcome = "SK_Hysteria",
})
