-- The disembodied villain: the spirit of a murderer without a body to hang, first of the three guardians of the cursed pass; it devours the mind and hides in the dark.
DisembodiedVillain = Enemy:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
	GUINode = "DisembodiedVillainNode",
})

-- It hides every third turn; otherwise it feeds.
function DisembodiedVillain:AttackAction()
	if Encounter:GetEnemyTurn() % 3 == 1 and not self:HasEffect("Fade") then
		return "Conceal", 5
	end
	return "DevouringBolt", 10
end

function DisembodiedVillain:DevouringBolt()
	self:DealWillpowerRandomDamage(5, 9)
end

-- Hidden in the dark, it takes only half of every blow until its foe's next turn is over.
function DisembodiedVillain:Conceal()
	self:DealWillpowerDamage(1)
	self:AddEffect("Fade")
end
