-- InnerChill: a cold that numbs the foe's mind; for two of its turns it fumbles more often.
InnerChill = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 10,
	Icon = "InnerChill.png",
	AnimNode = "InnerChillSkillAnim",
	SoundEffect = "chill1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealWillpowerRandomDamage(2, 4)
end

function InnerChill:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Hit()
	-- The daze of a Stupor, held one turn longer: its own-turn lifetime runs out after two.
	local chill = CurrentEnemy and CurrentEnemy:AddEffect("Stupor")
	if chill then
		chill:SetTurnsLifetime(1)
	end
end

function InnerChill:Check()
	Hit()
end
