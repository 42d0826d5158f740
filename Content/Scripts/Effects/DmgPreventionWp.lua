-- DmgPreventionWp: a ward of the mind; it stops the next 4 Willpower damage of this fight, then fades.
LoadGameObject("DmgPreventionFort")
DmgPreventionWp = DmgPreventionFort:New({
	Icon = "DmgPreventionWp.png",
	Pool = "Willpower",
	Amount = 4,
})
