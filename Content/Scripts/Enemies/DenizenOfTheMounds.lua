-- The denizen of the mounds: a barrow fey who rises out of the grass mounds to frighten and stab those who walk over them.
DenizenOfTheMounds = Enemy:New({
	GUINode = "FeyNode",
	Tier = 3,
	Fortitude = 20,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 40,
	Types = { "Elf" },
	Ambusher = true,
})

-- It opens with a fright and then stabs, frightening again now and then.
function DenizenOfTheMounds:AttackAction()
	if Encounter:GetEnemyTurn() == 0 or math.random(100) <= 35 then
		return "Spook", 10
	end
	return "Puncture", 10
end

function DenizenOfTheMounds:Spook()
	self:DealWillpowerRandomDamage(4, 6)
end

function DenizenOfTheMounds:Puncture()
	self:DealFortitudeRandomDamage(6, 9)
end
