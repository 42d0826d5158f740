-- Emberguard: a mantle of embers; whoever strikes the hero in the next three turns is burned.
Emberguard = CombatSkill:New({
	FizzleChance = 10,
	Icon = "Emberguard.png",
	AnimNode = "EmberguardSkillAnim",
	SoundEffect = "bloodboil1.ogg",
})

function Emberguard:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Player:AddEffect("EmberguardEffect")
end
