LoadGameObject("Lich")

-- The lich conjurer: a lich who calls the shadows to mend him twice as readily as his kin, and blasts the mind between.
LichConjurer = Lich:New({
	Tier = 5,
	Fortitude = 16,
	Defense = 5,
	Willpower = 22,
	LootDropChance = 50,
})

-- Hurt, he calls the shadows more often than any other lich; otherwise he fights as they do.
function LichConjurer:AttackAction()
	if self:GetFortitude() * 3 < self:GetBaseFortitude() * 2 and Roll(50) then
		return "AidOfShadows", 10
	end
	return Lich.AttackAction(self)
end
