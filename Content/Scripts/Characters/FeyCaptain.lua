-- The captain of the fey huntsmen who haunt the roads of the nameless town.
FeyCaptain = Character:New({
	CharacterName = "FeyCaptain",
	Node = "FeyCaptainNode",
})
