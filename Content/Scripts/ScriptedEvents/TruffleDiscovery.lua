-- The hero's nose leads to a truffle under an oak, glittering oddly: a bewitched truffle, which a certain cook wants.
TruffleDiscovery = ScriptedEvent:New({
	Text = "SE_TRUFFLE_DISCOVERY_TEXT",
	Outcome = "IT_BewitchedTruffle",
})
