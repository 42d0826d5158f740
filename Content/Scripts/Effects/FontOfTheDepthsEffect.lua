-- FontOfTheDepthsEffect: the FontOfTheDepths' deep water; two points of Willpower come back at the
-- start of each of the bearer's turns, never above full.
LoadGameObject("AuricaEffect")
FontOfTheDepthsEffect = AuricaEffect:New({
	Icon = "FontOfTheDepthsEffect.png",
	Spring = 2,
})
