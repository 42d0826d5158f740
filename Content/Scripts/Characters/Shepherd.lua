-- An old mountain shepherd with a long story.
Shepherd = Character:New({
	CharacterName = "Shepherd",
	Node = "ShepherdNode",
})
