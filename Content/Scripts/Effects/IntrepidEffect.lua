-- IntrepidEffect: Intrepid's steadiness; Tenacity at level 1 for as long as the sword is held, kept
-- apart from a learned Tenacity so that neither takes the other away.
LoadGameObject("Tenacity")
IntrepidEffect = Tenacity:New({
	Hidden = true,
	Silent = true,
	MaxLevel = 1,
	Icon = "IntrepidEffect.png",
})
