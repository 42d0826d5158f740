-- InvadeMind: the hero's will pushes into the foe's and leaves it dazed for its next answer.
InvadeMind = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "InvadeMind.png",
	AnimNode = "InvadeMindSkillAnim",
	SoundEffect = "Hex1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealWillpowerRandomDamage(3, 5)
end

function InvadeMind:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Hit()
	if CurrentEnemy then
		CurrentEnemy:AddEffect("Stupor")
	end
end

function InvadeMind:Check()
	Hit()
end
