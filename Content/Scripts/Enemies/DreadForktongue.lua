-- The dread forktongue: a wyrm of the black fens whose forked tongue tastes the air and whose bites heap venom on venom.
DreadForktongue = Enemy:New({
	GUINode = "SerpentNode",
	Tier = 5,
	Fortitude = 27,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Wyrm" },
})

function DreadForktongue:AttackAction()
	if math.random(100) <= 55 then
		return "VenomousBite", 10
	end
	return "WyrmsGaze", 10
end

-- Every bite adds to the venom already in the wound.
function DreadForktongue:VenomousBite()
	self:DealFortitudeRandomDamage(6, 9)
	Player:AddEffect("Bleeding")
end

function DreadForktongue:WyrmsGaze()
	self:DealWillpowerRandomDamage(5, 7)
end
