-- The deepwood denizen: a fey of the deep wood who throws a javelin from the shadows before it is seen, and calls on the wild to harden its arm.
DeepwoodDenizen = Enemy:New({
	GUINode = "ElfNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 3,
	Willpower = 15,
	FizzleChance = 5,
	LootDropChance = 45,
	Types = { "Elf" },
	Ambusher = true,
})

-- The wild is called on once, in the second turn.
function DeepwoodDenizen:AttackAction()
	if Encounter:GetEnemyTurn() == 1 then
		return "ChampionOfTheWild", 5
	end
	return "JavelinThrow", 10
end

-- The first javelin, thrown from hiding, is the hardest.
function DeepwoodDenizen:JavelinThrow()
	if Encounter:GetEnemyTurn() == 0 then
		self:DealFortitudeRandomDamage(8, 12)
	else
		self:DealFortitudeRandomDamage(6, 10)
	end
end

-- The wild lends its strength for the rest of the fight and closes a wound.
function DeepwoodDenizen:ChampionOfTheWild()
	self:AddFortitudeDamage(1)
	local mend = math.min(3, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end
