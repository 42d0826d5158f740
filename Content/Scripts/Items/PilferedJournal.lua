-- A journal the river pirates stole, bought back from the YoungPirate in chapter 4. A story item:
-- tier 0, free, never drawn, never destroyed.
PilferedJournal = Item:New({
	Description = "PilferedJournal_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "PilferedJournal.png",
	GUINode = "PilferedJournalNode",
	PickUpSound = "pickup_paper.ogg",
	PutDownSound = "putdown_paper.ogg",
})
