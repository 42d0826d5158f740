-- A free stat skill taught by potions of hardiness: two Fortitude points per level while slotted.
-- Willpower and Luck derive from this script and change only the stat and the points.
Fortitude = Effect:New({
	Free = true,
	Silent = true,
	Icon = "Fortitude.png",
	MaxLevel = 5,
	Stat = "Fortitude",
	PointsPerLevel = 2,
})

function Fortitude:OnAttach()
	self.Applied = self.PointsPerLevel * self:GetLevel()
	self.Owner["Apply" .. self.Stat .. "Bonus"](self.Owner, self.Applied)
end

function Fortitude:OnDetach()
	self.Owner["Remove" .. self.Stat .. "Bonus"](self.Owner, self.Applied or 0)
	self.Applied = 0
end

function Fortitude:GetPassiveEffectValue(level)
	return "+" .. tostring(self.PointsPerLevel * level)
end
