-- The Lady of the Welkin: the sky goddess who descends on Hazelhedge at the end of chapter 1; her victory is the road of the story, and only a rare, hard-won fight beats her.
TheLadyOfTheWelkin = Enemy:New({
	Tier = 8,
	Fortitude = 76,
	Defense = 9,
	Willpower = 34,
	-- She flees the sky, leaving nothing on the green: a find after the game's last words would mean nothing.
	LootDropChance = 0,
	Types = { "EvilSpirit" },
	GUINode = "LadyOfTheWelkinNode",
})

-- She opens with her roar and roars again every fourth turn; between, blade and lightning.
function TheLadyOfTheWelkin:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % 4 == 0 then
		return "RoarOfTheThunderGoddess", 5
	elseif turn % 2 == 1 then
		return "WelkinBlade", 10
	end
	return "LightningBolt", 10
end

function TheLadyOfTheWelkin:WelkinBlade()
	self:DealFortitudeRandomDamage(8, 12)
end

function TheLadyOfTheWelkin:LightningBolt()
	self:DealFortitudeRandomDamage(3, 6)
	self:DealWillpowerRandomDamage(3, 5)
end

-- The thunder of her voice shakes the mind and the hands that would answer her.
function TheLadyOfTheWelkin:RoarOfTheThunderGoddess()
	self:DealWillpowerRandomDamage(3, 6)
	Player:AddEffect("OminousRoar")
end
