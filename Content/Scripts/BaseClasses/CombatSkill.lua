CombatSkill = {
	Displaceable = true,
	FizzleChance = 0,
	CanFizzle = true,
	AlwaysOnStart = false,
	OncePerCombat = false,
	Hidden = false,
	SoundEffect = "",
	Icon = "skill_placeholder.png",
	Silent = false,
	DealsDamage = false,
	AnimNode = "",
}

function CombatSkill:IsDisplaceable()
	return self.Displaceable
end

function CombatSkill:GetFizzleChance()
	return self.FizzleChance
end

function CombatSkill:OnSuccess()
end

function CombatSkill:OnFizzle()
end

function CombatSkill:Action()
end

function CombatSkill:Check()
end
