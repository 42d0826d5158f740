-- A small totem carved by a hill clan for the heart of its hall.
ClanheartTotem = Item:New({
	Description = "ClanheartTotem_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 230,
	Icon = "ClanheartTotem.png",
	GUINode = "ClanheartTotemNode",
})
