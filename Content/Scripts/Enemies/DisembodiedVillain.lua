-- The disembodied villain: the spirit of a murderer without a body to hang, first of the three guardians of the cursed pass; it devours the mind and hides in the dark.
DisembodiedVillain = Enemy:New({
	GUINode = "GhostNode",
	Tier = 5,
	Fortitude = 17,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
})

-- It hides once, when it is first hurt; otherwise it feeds.
function DisembodiedVillain:AttackAction()
	if not self.Concealed and self:GetFortitude() < self:GetBaseFortitude() then
		self.Concealed = true
		return "Conceal", 5
	end
	return "DevouringBolt", 10
end

function DisembodiedVillain:DevouringBolt()
	self:DealWillpowerRandomDamage(2, 5)
end

-- Hidden in the dark, it takes only half of every blow until its foe's next turn is over.
function DisembodiedVillain:Conceal()
	self:DealWillpowerDamage(1)
	self:AddEffect("Fade")
end
