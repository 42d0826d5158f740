-- Olum on the road in chapter 3, before he gives his name.
StrangerOlum = Character:New({
	CharacterName = "StrangerOlum",
	Node = "StrangerOlumNode",
})
