-- TemporaryDefense: a potion that hardens the skin; +2 Defense for the next three explored locations.
LoadGameObject("TemporaryFortitude")
TemporaryDefense = TemporaryFortitude:New({
	Icon = "TemporaryDefense.png",
	Pool = "Defense",
	Amount = 2,
})
