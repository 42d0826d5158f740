-- PrimalSpirit: the beast within wakes; the hero's blows hit harder for the rest of the fight.
PrimalSpirit = CombatSkill:New({
	FizzleChance = 10,
	OncePerCombat = true,
	Icon = "PrimalSpirit.png",
	AnimNode = "PrimalSpiritSkillAnim",
	SoundEffect = "primal_spirit.ogg",
})

function PrimalSpirit:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Celerity.Awaken(Player)
end
