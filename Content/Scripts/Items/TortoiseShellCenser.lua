-- A censer of tortoise shell and brass that still smells of old temples.
TortoiseShellCenser = Item:New({
	Description = "TortoiseShellCenser_DESC",
	Type = "valuable",
	Tier = 3,
	Price = 450,
	Icon = "TortoiseShellCenser.png",
	GUINode = "TortoiseShellCenserNode",
})
