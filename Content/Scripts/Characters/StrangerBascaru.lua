-- Bascaru on the road in chapter 1, before he gives his name.
StrangerBascaru = Character:New({
	CharacterName = "StrangerBascaru",
	Node = "StrangerBascaruNode",
})
