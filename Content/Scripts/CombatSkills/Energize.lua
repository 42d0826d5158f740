-- Energize: a moment to catch the breath between blows.
Energize = CombatSkill:New({
	FizzleChance = 5,
	Icon = "Energize.png",
	AnimNode = "EnergizeSkillAnim",
	SoundEffect = "Heal.ogg",
})

function Energize:Action()
	Healing.Restore(Player, "Fortitude", 3)
	Healing.Restore(Player, "Willpower", 1)
end
