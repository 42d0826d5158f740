-- AlchemicalCloud: a flask of fumes that burns the foe's lungs and clouds its mind at once.
AlchemicalCloud = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "AlchemicalCloud.png",
	AnimNode = "AlchemicalCloudSkillAnim",
	SoundEffect = "bloodboil1.ogg",
})

local function Hit()
	if not CurrentEnemy then
		return
	end
	Player:DealFortitudeDamage(2)
	Player:DealWillpowerDamage(2)
end

function AlchemicalCloud:Action()
	Player:SubFortitude(math.min(1, Player:GetFortitude() - 1))
	Hit()
end

function AlchemicalCloud:Check()
	Hit()
end
