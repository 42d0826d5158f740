-- GalvanizedBrigandineEffect: the GalvanizedBrigandine's spark; each of the foe's turns that hits
-- the bearer shocks the foe for 2 Fortitude.
LoadGameObject("GalvanizedBracersEffect")
GalvanizedBrigandineEffect = GalvanizedBracersEffect:New({
	Icon = "GalvanizedBrigandineEffect.png",
	Shock = 2,
})
