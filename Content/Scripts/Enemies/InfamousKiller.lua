-- The infamous killer: a murderer with a price on his head who waits in the dark lanes, springs an ambush and stabs the wounded in the back.
InfamousKiller = Enemy:New({
	Tier = 4,
	Fortitude = 17,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 45,
	Types = { "Human" },
	GUINode = "InfamousKillerNode",
	Ambusher = true,
})

-- The ambush first; then he punctures, and stabs in the back a foe who is badly hurt.
function InfamousKiller:AttackAction()
	if Encounter:GetEnemyTurn() == 0 then
		return "Ambush", 10
	elseif Player:GetFortitude() * 2 < Player:GetBaseFortitude() then
		return "Backstab", 15
	end
	return "Puncture", 10
end

function InfamousKiller:Ambush()
	self:DealFortitudeRandomDamage(5, 9)
end

function InfamousKiller:Puncture()
	self:DealFortitudeRandomDamage(5, 9)
end

function InfamousKiller:Backstab()
	self:DealFortitudeRandomDamage(9, 13)
end
