-- The fey huntsman: one of the five fey spirits of chapter 5 that hunt the hero through the woods; it leaps from hiding, throws its javelin and charms the hands.
FeyHuntsman = Enemy:New({
	Tier = 5,
	Fortitude = 20,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "Elf" },
	GUINode = "FeyHuntsmanNode",
	Ambusher = true,
})

-- The leap from hiding opens the hunt; then javelins, and a charm whenever the hands are free.
function FeyHuntsman:AttackAction()
	if Encounter:GetEnemyTurn() == 0 then
		return "Ambush", 10
	elseif not Player:HasEffect("Stupor") and math.random(100) <= 30 then
		return "Beglamour", 15
	end
	return "JavelinThrow", 10
end

function FeyHuntsman:Ambush()
	self:DealFortitudeRandomDamage(8, 12)
end

function FeyHuntsman:JavelinThrow()
	self:DealFortitudeRandomDamage(6, 10)
end

function FeyHuntsman:Beglamour()
	self:DealWillpowerRandomDamage(3, 5)
	Player:AddEffect("Stupor")
end
