-- Vrasuga on the road in chapter 4, before she gives her name.
StrangerVrasuga = Character:New({
	CharacterName = "StrangerVrasuga",
	Node = "StrangerVrasugaNode",
})
