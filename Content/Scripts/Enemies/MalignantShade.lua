-- The malignant shade: the shadow of a cruel soul that clings to old battlefields, bending the will and frightening the heart.
MalignantShade = Enemy:New({
	Tier = 4,
	Fortitude = 15,
	Defense = 5,
	Willpower = 16,
	LootDropChance = 45,
	Types = { "EvilSpirit" },
	GUINode = "MalignantShadeNode",
})

function MalignantShade:AttackAction()
	if math.random(100) <= 55 then
		return "SubdueWill", 15
	end
	return "Spook", 5
end

function MalignantShade:SubdueWill()
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 3)
end

-- A sudden fright: it shakes the body as well as the mind.
function MalignantShade:Spook()
	self:DealWillpowerRandomDamage(1, 4)
	self:DealFortitudeRandomDamage(1, 3)
end
