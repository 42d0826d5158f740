LoadGameObject("Skeleton")

-- The tutorial's second fight: a slow skeleton that only hacks. It has no mind to blast, so it
-- teaches the hero to strike the pool that can break.
ShamblingSkeleton = Skeleton:New({
	Tier = 1,
	Fortitude = 10,
	Defense = 2,
	Willpower = 0,
	LootDropChance = 0,
})

function ShamblingSkeleton:AttackAction()
	return "Hack", 15
end

function ShamblingSkeleton:Hack()
	self:DealFortitudeRandomDamage(1, 4)
end
