-- The awoken champion: a knight risen in his grave-armour, still faithful to a forgotten oath, who strikes true and raises a silvered shield.
AwokenChampion = Enemy:New({
	GUINode = "UndeadNode",
	Tier = 6,
	Fortitude = 34,
	Defense = 7,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
	Types = { "Undead" },
})

-- The shield comes up every fourth turn, and at once when the knight is badly hurt.
function AwokenChampion:AttackAction()
	if self:HasEffect("DmgPreventionFort") then
		return "ValiantStrike", 10
	elseif Encounter:GetEnemyTurn() % 4 == 2 then
		return "Silvershield", 5
	elseif not self.Braced and self:GetFortitude() * 2 < self:GetBaseFortitude() then
		self.Braced = true
		return "Silvershield", 5
	end
	return "ValiantStrike", 10
end

function AwokenChampion:ValiantStrike()
	self:DealFortitudeRandomDamage(7, 10)
end

-- The shield catches the next blows to the body, and its rim still reaches the foe.
function AwokenChampion:Silvershield()
	self:DealFortitudeRandomDamage(3, 6)
	self:AddEffect("DmgPreventionFort")
end
