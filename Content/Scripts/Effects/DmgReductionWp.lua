-- DmgReductionWp: a passive skill; the bearer takes 1 Willpower damage less per level.
LoadGameObject("DmgReductionFort")
DmgReductionWp = DmgReductionFort:New({
	Icon = "DmgReductionWp.png",
	Pool = "Willpower",
})
