-- A young farmhand, angry and brave.
Peasant3 = Character:New({
	CharacterName = "Peasant3",
	Node = "Peasant3Node",
})
