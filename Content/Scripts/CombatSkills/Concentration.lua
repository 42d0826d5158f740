-- Concentration: a breath of stillness that gathers the mind; the next skill cannot fizzle.
Concentration = CombatSkill:New({
	FizzleChance = 0,
	Icon = "Concentration.png",
	AnimNode = "ConcentrationSkillAnim",
	SoundEffect = "concentration.ogg",
})

function Concentration:Action()
	Healing.Restore(Player, "Willpower", 2)
	Player:AddEffect("CannotFizzleEffect")
end
