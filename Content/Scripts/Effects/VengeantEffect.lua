-- VengeantEffect: Vengeant's grudge; Vengeance at level 1 for as long as the sword is held, kept
-- apart from a learned Vengeance so that neither takes the other away.
LoadGameObject("Vengeance")
VengeantEffect = Vengeance:New({
	Hidden = true,
	Silent = true,
	MaxLevel = 1,
	Icon = "VengeantEffect.png",
})
