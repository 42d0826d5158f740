-- Vrasuga: the warlord of Talonpoint, Volsic's pupil, met at the Eye of the World in the last fight of the game; she assaults without pause, bolsters herself when wounded and strips away the hero's wards.
VrasugaEnemy = Enemy:New({
	Tier = 8,
	-- The largest pools but the goddess's, grown mostly in her guard, which few blows strike: a
	-- body much larger walls the heroes who strike the body, her blows being what they are.
	Fortitude = 44,
	Defense = 16,
	Willpower = 34,
	-- The last fight: a find shown after the game's last words would mean nothing.
	LootDropChance = 0,
	Types = { "Human" },
	GUINode = "VrasugaEnemyNode",
	-- How many times a fight she bolsters herself.
	Bolsters = 2,
})

-- The wards and boons she strips from the hero with PurgeMagic.
local Wards = {
	"DmgPreventionFort", "DmgPreventionDef", "DmgPreventionWp", "ProtectiveSphereEffect",
	"SoulshieldEffect", "EmberguardEffect", "Celerity", "Truesight", "CannotFizzleEffect",
}

local function Warded()
	for _, ward in ipairs(Wards) do
		if Player:HasEffect(ward) then
			return true
		end
	end
	return false
end

function VrasugaEnemy:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if Warded() then
		return "PurgeMagic", 10
	elseif (self.Bolstered or 0) < self.Bolsters and self:GetFortitude() * 2 < self:GetBaseFortitude() then
		self.Bolstered = (self.Bolstered or 0) + 1
		return "Bolster", 5
	elseif turn % 3 == 2 then
		return "ImpetuousAssault", 15
	end
	return "FerociousAssault", 10
end

function VrasugaEnemy:FerociousAssault()
	self:DealFortitudeRandomDamage(5, 9)
end

-- A light rush that leaves her poised for another blow at once: the follow-up is what hurts.
function VrasugaEnemy:ImpetuousAssault()
	self:DealFortitudeRandomDamage(2, 5)
	self:TakeExtraTurn()
end

-- She steadies herself: wounds close and her arm grows heavier for the rest of the fight.
function VrasugaEnemy:Bolster()
	local mend = math.min(6, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
	self:AddFortitudeDamage(1)
end

function VrasugaEnemy:PurgeMagic()
	for _, ward in ipairs(Wards) do
		if Player:HasEffect(ward) then
			Player:RemoveAllEffectStacks(ward)
		end
	end
	self:DealWillpowerRandomDamage(4, 7)
end
