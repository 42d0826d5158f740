-- Ansel, Estie's little brother, taken as a tithe-child and raised an acolyte of the sanctuary.
Acolyte1 = Character:New({
	CharacterName = "Acolyte1",
	Node = "Acolyte1Node",
})
