-- Placeholder: the real content of this script arrives with the content issues.
Ogre = Enemy:New({
	GUINode = "OgreNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Generic" },
})

function Ogre:AttackAction()
	return "Overpower", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Ogre:Overpower()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
