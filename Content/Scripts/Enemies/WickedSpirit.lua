-- The wicked spirit: the spirit Casparos sends after the hero in chapters 5 and 6, a cold malice that bedevils the mind and lays a gloom over the hands.
WickedSpirit = Enemy:New({
	Tier = 6,
	Fortitude = 24,
	Defense = 5,
	Willpower = 22,
	LootDropChance = 55,
	Types = { "EvilSpirit" },
	GUINode = "EvilSpiritNode",
})

function WickedSpirit:AttackAction()
	if not Player:HasEffect("Stupor") and Encounter:GetEnemyTurn() % 3 == 1 then
		return "Gloom", 10
	end
	return "Bedevilment", 15
end

function WickedSpirit:Bedevilment()
	self:DealWillpowerRandomDamage(4, 7)
end

-- A gloom that dims the mind and leaves one of the hands' skills out of reach for a turn.
function WickedSpirit:Gloom()
	self:DealWillpowerRandomDamage(2, 5)
	Player:AddEffect("Stupor")
end
