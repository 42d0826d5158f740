-- Bascaru, the Wardens' whitesmith, who made Aeternus and has not aged since.
Bascaru = Character:New({
	CharacterName = "Bascaru",
	Node = "BascaruNode",
})
