-- The reliable blow of the opening deck: three to five Fortitude damage, seldom fizzles.
SteadyBlow = CombatSkill:New({
	FizzleChance = 5,
	DealsDamage = true,
	Icon = "SteadyBlow.png",
	AnimNode = "SteadyBlowSkillAnim",
	SoundEffect = "stab_metallic1.ogg",
})

local function Strike()
	Player:DealFortitudeRandomDamage(3, 6)
end

function SteadyBlow:Action()
	Strike()
end

function SteadyBlow:Check()
	Strike()
end
