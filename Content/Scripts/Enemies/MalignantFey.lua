-- The malignant fey: a spiteful spirit of the hollow hills in the shape of a slender elf, who strikes first, charms the hands and melts into mist when hurt; the root of the fey family.
MalignantFey = Enemy:New({
	GUINode = "FeyNode",
	Tier = 3,
	Fortitude = 20,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 40,
	Types = { "Elf" },
	Ambusher = true,
	-- Below this share (in percent) of its Fortitude the fey turns to mist when it can.
	FadeAt = 60,
	-- Percent of its other turns spent charming rather than stabbing.
	CharmChance = 25,
})

function MalignantFey:AttackAction()
	local hurt = self:GetFortitude() * 100 < self:GetBaseFortitude() * self.FadeAt
	if hurt and not self:HasEffect("Fade") and Encounter:GetEnemyTurn() % 2 == 1 then
		return "Fade", 5
	elseif not Player:HasEffect("Stupor") and math.random(100) <= self.CharmChance then
		return "Beglamour", 15
	end
	return "Puncture", 10
end

function MalignantFey:Puncture()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
end

-- A charm that makes the hands forget a skill for a turn.
function MalignantFey:Beglamour()
	self:DealWillpowerRandomDamage(2, 4)
	Player:AddEffect("Stupor")
end

function MalignantFey:Fade()
	self:AddEffect("Fade")
end
