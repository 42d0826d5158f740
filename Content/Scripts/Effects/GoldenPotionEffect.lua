-- GoldenPotionEffect: a golden potion's fortune (and a lucky bean's, cut short); three more Luck
-- for the next five explored locations. Every potion drunk is a stack with its own Luck, and the
-- stacks fade one explored location apart.
GoldenPotionEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "GoldenPotionEffect.png",
	LocationsLifetime = 5,
	Fortune = 3,
})

function GoldenPotionEffect:OnStackAdded()
	self.Owner:ApplyLuckBonus(self.Fortune)
end

function GoldenPotionEffect:OnStackRemoved()
	self.Owner:RemoveLuckBonus(self.Fortune)
end
