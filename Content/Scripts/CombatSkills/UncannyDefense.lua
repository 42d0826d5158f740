-- UncannyDefense: the hero reads every blow at the armour; none breaks it for the foe's next two turns.
UncannyDefense = CombatSkill:New({
	FizzleChance = 10,
	Icon = "UncannyDefense.png",
	AnimNode = "UncannyDefenseSkillAnim",
	SoundEffect = "bulwark1.ogg",
})

function UncannyDefense:Action()
	Player:AddEffect("DmgPreventionDef")
end
