-- CalledShot: a light, careful shot that sets up the next skill so that it cannot fizzle.
CalledShot = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 0,
	Icon = "CalledShot.png",
	AnimNode = "CalledShotSkillAnim",
	SoundEffect = "stab_metallic1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeDamage(2)
end

function CalledShot:Action()
	Hit()
	Player:AddEffect("CalledShotEffect")
end

function CalledShot:Check()
	Hit()
end
