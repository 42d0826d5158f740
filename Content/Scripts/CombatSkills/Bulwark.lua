-- Bulwark: the shield wall; it takes the next 5 Fortitude damage meant for the hero.
Bulwark = CombatSkill:New({
	FizzleChance = 5,
	Icon = "Bulwark.png",
	AnimNode = "BulwarkSkillAnim",
	SoundEffect = "bulwark1.ogg",
})

function Bulwark:Action()
	Player:AddEffect("DmgPreventionFort")
end
