-- TemporaryWillpower: a potion that sharpens the mind; +3 Willpower for the next three explored locations.
LoadGameObject("TemporaryFortitude")
TemporaryWillpower = TemporaryFortitude:New({
	Icon = "TemporaryWillpower.png",
	Pool = "Willpower",
	Amount = 3,
})
