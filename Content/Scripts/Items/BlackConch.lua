-- A black conch shell that sings of the sea when held to the ear.
BlackConch = Item:New({
	Description = "BlackConch_DESC",
	Type = "valuable",
	Tier = 3,
	Price = 480,
	Icon = "BlackConch.png",
	GUINode = "BlackConchNode",
})
