-- The frog king: the bloated king of the fens in chapter 4, who snaps with a mouth as wide as a door, breathes a reek that clouds the mind and eats to mend himself; beaten with the kill button.
FrogKing = Enemy:New({
	Tier = 5,
	Fortitude = 32,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Generic" },
	GUINode = "FrogKingNode",
})

-- He eats when he is hurt, twice a fight at most; the reek comes every third turn.
function FrogKing:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if (self.Meals or 0) < 2 and self:GetFortitude() * 2 < self:GetBaseFortitude() and turn % 2 == 0 then
		self.Meals = (self.Meals or 0) + 1
		return "Hunger", 10
	elseif turn % 3 == 1 then
		return "IntoxicatingBreath", 15
	end
	return "Snap", 10
end

function FrogKing:Snap()
	self:DealFortitudeRandomDamage(7, 11)
end

-- The reek of the fens: it clouds the mind and numbs one of the hands' skills for a turn.
function FrogKing:IntoxicatingBreath()
	self:DealWillpowerRandomDamage(4, 7)
	Player:AddEffect("Stupor")
end

-- He swallows whatever the fen offers and his wounds close, never past his full bulk.
function FrogKing:Hunger()
	local mend = math.min(6, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end
