-- An arcanist's puzzle box of sliding panels: opened with an ArcaneKey (its paired item, used up
-- with it), it holds what an arcane vessel holds (Game:OpenArcaneVessel).
ArcanistPuzzlebox = ArcaneVessel:New({
	Description = "ArcanistPuzzlebox_DESC",
	Tier = 3,
	Price = 110,
	StackMax = 2,
	Icon = "ArcanistPuzzlebox.png",
	GUINode = "ArcanistPuzzleboxNode",
})
