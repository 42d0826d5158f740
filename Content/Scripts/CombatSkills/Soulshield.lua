-- Soulshield: a ward of the mind that halves the Willpower damage of the foe's next three turns.
Soulshield = CombatSkill:New({
	FizzleChance = 5,
	Icon = "Soulshield.png",
	AnimNode = "SoulshieldSkillAnim",
	SoundEffect = "soulshield.ogg",
})

function Soulshield:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Player:AddEffect("SoulshieldEffect")
end
