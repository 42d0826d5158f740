-- Overpower: brute force behind the shoulder, through flesh and plate at once.
Overpower = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 25,
	Icon = "Overpower.png",
	AnimNode = "OverpowerSkillAnim",
	SoundEffect = "Overpower1.ogg",
})

local function Hit()
	if not CurrentEnemy then
		return
	end
	Player:DealFortitudeRandomDamage(4, 7)
	Player:DealDefenseDamage(1)
end

function Overpower:Action()
	Player:SubFortitude(math.min(2, Player:GetFortitude() - 1))
	Hit()
end

function Overpower:Check()
	Hit()
end
