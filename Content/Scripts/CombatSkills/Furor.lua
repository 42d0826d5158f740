-- A wild rush: six to nine Fortitude damage for two points of the hero's own Fortitude. The Furor
-- lesson of the tutorial follows its first use.
Furor = CombatSkill:New({
	FizzleChance = 15,
	DealsDamage = true,
	Icon = "Furor.png",
	AnimNode = "FurorSkillAnim",
	SoundEffect = "furor.ogg",
})

local function Rush()
	Player:DealFortitudeRandomDamage(6, 10)
end

-- A cost never takes a pool's last point.
function Furor:Action()
	Player:SubFortitude(math.min(2, Player:GetFortitude() - 1))
	Rush()
end

function Furor:Check()
	Rush()
end
