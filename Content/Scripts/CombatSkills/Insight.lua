-- Insight: the hero reads the foe and sees where the next blow should land.
Insight = CombatSkill:New({
	FizzleChance = 0,
	Icon = "Insight.png",
	AnimNode = "InsightSkillAnim",
	SoundEffect = "concentration.ogg",
})

function Insight:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Player:AddEffect("Truesight")
end
