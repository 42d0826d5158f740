-- TemporaryFortitude: a potion's vigour; +4 Fortitude for the next three explored locations.
TemporaryFortitude = Effect:New({
	Hidden = true,
	LocationsLifetime = 3,
	Icon = "TemporaryFortitude.png",
	Pool = "Fortitude",
	Amount = 4,
})

-- Every potion drunk is a stack with its own bonus; the stacks fade one explored location apart.
function TemporaryFortitude:OnStackAdded()
	self.Owner["Apply" .. self.Pool .. "Bonus"](self.Owner, self.Amount)
end

function TemporaryFortitude:OnStackRemoved()
	self.Owner["Remove" .. self.Pool .. "Bonus"](self.Owner, self.Amount)
end
