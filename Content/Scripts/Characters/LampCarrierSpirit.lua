-- The lost spirit who carries a lamp through the mountain passes.
LampCarrierSpirit = Character:New({
	CharacterName = "LampCarrierSpirit",
	Node = "LampCarrierSpiritNode",
})
