-- The spirit that rules the tutorial's Wastes, met at chapter 0 step 7. It cannot be beaten there:
-- it strikes first and tears the hero's mind apart in two or three turns, far faster than the five
-- opening skills can wear down its pools. The defeat teaches the restart, and Vavizovu's lesson
-- follows.
SpecterOfTheWastes = Enemy:New({
	Tier = 8,
	Fortitude = 60,
	Defense = 12,
	Willpower = 45,
	LootDropChance = 0,
	Ambusher = true,
	Types = { "EvilSpirit" },
	PassiveSkills = { "Formidable" },
	GUINode = "SpecterNode",
})

function SpecterOfTheWastes:AttackAction()
	if Roll(50) then
		return "ConsumeWarmth", 0
	end
	return "KillingGaze", 0
end

function SpecterOfTheWastes:KillingGaze()
	self:DealWillpowerRandomDamage(5, 8)
end

function SpecterOfTheWastes:ConsumeWarmth()
	self:DealWillpowerRandomDamage(4, 7)
	self:DealFortitudeRandomDamage(2, 4)
end
