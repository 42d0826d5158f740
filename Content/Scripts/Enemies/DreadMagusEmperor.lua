-- The dread magus emperor: a lich-king of the high Wastes who rules a court of the dead, seals away the skills of his foes and rots the body with his presence; he falls only when two of his pools are spent.
DreadMagusEmperor = Enemy:New({
	GUINode = "AncientNode",
	Tier = 8,
	Fortitude = 34,
	Defense = 6,
	Willpower = 28,
	LootDropChance = 100,
	Types = { "Lich", "Undead" },
	PassiveSkills = { "Formidable" },
})

-- The aura opens the fight; the seal comes in his second turn and every fourth after; between,
-- his death ray when he is whole and his darkblast when he is not.
function DreadMagusEmperor:EncounterStartAction()
	return "AuraOfRot", 0
end

function DreadMagusEmperor:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % 4 == 1 then
		return "LockOut", 10
	elseif self:GetFortitude() * 3 > self:GetBaseFortitude() * 2 and math.random(100) <= 40 then
		return "DeathRay", 30
	end
	return "Darkblast", 10
end

-- The air about him rots the flesh, and the wound keeps festering.
function DreadMagusEmperor:AuraOfRot()
	self:DealFortitudeDamage(2)
	Player:AddEffect("Bleeding")
end

function DreadMagusEmperor:DeathRay()
	self:DealFortitudeRandomDamage(9, 15)
end

function DreadMagusEmperor:Darkblast()
	self:DealWillpowerRandomDamage(6, 9)
end

-- The skill the hero has just used is sealed away for the rest of the fight.
function DreadMagusEmperor:LockOut()
	self:DealWillpowerRandomDamage(2, 4)
	Player:AddEffect("LockOut")
end
