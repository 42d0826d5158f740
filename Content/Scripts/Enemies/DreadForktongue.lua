-- The dread forktongue: a wyrm of the black fens whose forked tongue tastes the air and whose bites heap venom on venom.
DreadForktongue = Enemy:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 6,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Wyrm" },
	GUINode = "DreadForktongueNode",
})

function DreadForktongue:AttackAction()
	if math.random(100) <= 55 then
		return "VenomousBite", 10
	end
	return "WyrmsGaze", 10
end

-- Every bite adds to the venom already in the wound.
function DreadForktongue:VenomousBite()
	self:DealFortitudeRandomDamage(self.Tier - 2, self.Tier + 2)
	Player:AddEffect("Bleeding")
end

function DreadForktongue:WyrmsGaze()
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 2)
end
