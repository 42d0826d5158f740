-- A lifetime of -1 never runs out.
Effect = {
	Hidden = false,
	TurnsLifetime = -1,
	OpponentTurnsLifetime = -1,
	EncountersLifetime = -1,
	LocationsLifetime = -1,
	MaxLevel = 1,
	Silent = false,
	Icon = "skill_placeholder.png",
	Free = false,
}

-- Effects override only the hooks they react to; the others do nothing.
local function Nothing()
end

for _, hook in ipairs({
	"OnCreate", "OnAttach", "OnDetach", "OnStackAdded", "OnStackRemoved",
	"OnEncounterStart", "OnEncounterStarted", "OnEncounterEnd",
	"OnTurnStart", "OnTurnEnd", "OnOpponentTurnStart", "OnOpponentTurnEnd",
	"OnDamageCheckStart", "OnDamageCheckEnd", "OnSkillUse", "OnSkillUsed",
	"OnItemEquipped", "OnItemUnequipped", "OnSkillSlotted", "OnSkillUnslotted",
}) do
	Effect[hook] = Nothing
end

-- Damage and fizzle hooks hand back the value they are given unless an effect changes it.
local function PassThrough(self, value)
	return value
end

for _, hook in ipairs({
	"OnDealFortitudeDamage", "OnTakeFortitudeDamage",
	"OnDealDefenseDamage", "OnTakeDefenseDamage",
	"OnDealWillpowerDamage", "OnTakeWillpowerDamage",
	"OnGetFizzleChance", "OnOpponentGetFizzleChance",
}) do
	Effect[hook] = PassThrough
end

function Effect:GetPassiveEffectValue(level)
	return ""
end

function Effect:GetLevel()
	return self.Level
end
