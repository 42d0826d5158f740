LoadGameObject("Gorgon")

-- The queen gorgon: the eldest of the gorgons, crowned with serpents, whose killing gaze stops the heart of the mind, whose scales turn the heaviest blows.
QueenGorgon = Gorgon:New({
	Tier = 6,
	Fortitude = 42,
	Defense = 5,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
	PassiveSkills = { "Tenacity" },
})

-- Every third turn she gives the killing gaze; otherwise she gazes and bites as her kin do.
function QueenGorgon:AttackAction()
	if Encounter:GetEnemyTurn() % 3 == 2 then
		return "KillingGaze", 25
	end
	return Gorgon.AttackAction(self)
end

function QueenGorgon:KillingGaze()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 4)
end
