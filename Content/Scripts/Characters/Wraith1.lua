-- A hungry wraith of the high Wastes, the first night's.
Wraith1 = Character:New({
	CharacterName = "Wraith1",
	Node = "Wraith1Node",
})
