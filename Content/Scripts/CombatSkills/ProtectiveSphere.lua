-- ProtectiveSphere: a sphere of light that halves all damage of the foe's next two turns; every cast counts.
ProtectiveSphere = CombatSkill:New({
	FizzleChance = 15,
	Icon = "ProtectiveSphere.png",
	AnimNode = "ProtectiveSphereSkillAnim",
	SoundEffect = "protective_sphere.ogg",
})

function ProtectiveSphere:Action()
	Player:SubWillpower(math.min(3, Player:GetWillpower() - 1))
	Player:AddEffect("ProtectiveSphereEffect")
	Encounter:AddProtectiveSphereCast()
end
