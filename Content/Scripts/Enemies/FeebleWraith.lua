LoadGameObject("Wraith")

-- The first enemy of the game, in the tutorial's Wastes: a faded wraith that can only claw, one or
-- two Fortitude at a time. It lasts two turns at least, so the first fight shows an exchange; the
-- opening deck always beats it.
FeebleWraith = Wraith:New({
	Tier = 1,
	Fortitude = 12,
	Defense = 2,
	Willpower = 8,
	LootDropChance = 0,
	-- A wisp of the dead rather than one of the wraiths of the high Wastes: without the wraith type,
	-- the draw of a wraith for the vigil's nights never falls on the tutorial's first foe.
	Types = { "EvilSpirit" },
})

function FeebleWraith:AttackAction()
	return "FeebleClawing", 10
end

function FeebleWraith:FeebleClawing()
	self:DealFortitudeRandomDamage(1, 3)
end
