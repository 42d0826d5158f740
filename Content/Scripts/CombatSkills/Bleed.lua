-- Bleed: a hex that opens the foe's wounds; no blow, only blood for three of its turns.
Bleed = CombatSkill:New({
	FizzleChance = 5,
	Icon = "Bleed.png",
	AnimNode = "BleedSkillAnim",
	SoundEffect = "bloodboil1.ogg",
})

function Bleed:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Bleeding.Open(CurrentEnemy, 3, 1)
end
