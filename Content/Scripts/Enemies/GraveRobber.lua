-- The grave robber: a thief among the tombs who springs out of an open grave with a knife, and fights dirty when cornered.
GraveRobber = Enemy:New({
	Tier = 1,
	Fortitude = 19,
	Defense = 2,
	Willpower = 10,
	FizzleChance = 5,
	LootDropChance = 30,
	Types = { "Human" },
	GUINode = "GraveRobberNode",
	Ambusher = true,
})

function GraveRobber:AttackAction()
	if self:GetFortitude() * 2 < self:GetBaseFortitude() then
		return "DesperateCut", 20
	end
	return "CheapShot", 10
end

function GraveRobber:CheapShot()
	self:DealFortitudeRandomDamage(3, 6)
end

function GraveRobber:DesperateCut()
	self:DealFortitudeRandomDamage(4, 7)
end
