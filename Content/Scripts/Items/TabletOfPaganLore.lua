-- A clay tablet of pagan lore, one of the four exorcism items of chapter 4, given at the
-- AboriginalCrypt or the MarshlandRuins. A story item: tier 0, never drawn, never destroyed.
TabletOfPaganLore = Item:New({
	Description = "TabletOfPaganLore_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "TabletOfPaganLore.png",
	GUINode = "TabletOfPaganLoreNode",
})
