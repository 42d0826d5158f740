-- The stable boy of the Merrow Inn, who keeps pigeons.
StableBoy = Character:New({
	CharacterName = "StableBoy",
	Node = "StableBoyNode",
})
