-- Feint: a false move that wins the hero a second turn, once in a fight.
Feint = CombatSkill:New({
	FizzleChance = 10,
	OncePerCombat = true,
	Icon = "Feint.png",
	AnimNode = "FeintSkillAnim",
	SoundEffect = "feint.ogg",
})

function Feint:Action()
	Player:TakeExtraTurn()
end
