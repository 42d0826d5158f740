-- The malignant shade: the shadow of a cruel soul that clings to old battlefields, bending the will and frightening the heart.
MalignantShade = Enemy:New({
	GUINode = "ShadeNode",
	Tier = 4,
	Fortitude = 16,
	Defense = 4,
	Willpower = 23,
	FizzleChance = 10,
	LootDropChance = 45,
	Types = { "EvilSpirit" },
})

function MalignantShade:AttackAction()
	if math.random(100) <= 55 then
		return "SubdueWill", 15
	end
	return "Spook", 5
end

function MalignantShade:SubdueWill()
	self:DealWillpowerRandomDamage(4, 8)
end

-- A sudden fright: it shakes the body as well as the mind.
function MalignantShade:Spook()
	self:DealWillpowerRandomDamage(2, 4)
	self:DealFortitudeRandomDamage(2, 4)
end
