-- Stupor: a daze; on the hero one offered skill is locked for a turn, on a foe its next attack fizzles more often.
Stupor = Effect:New({
	Hidden = true,
	TurnsLifetime = 0,
	Icon = "Stupor.png",
	Locks = 1,
	Daze = 20,
})

-- The offered slots that show a usable skill and are not held by a daze.
function Stupor.FreeSlots()
	local held = {}
	for _, daze in ipairs({ "Stupor", "DoubleStupor" }) do
		local effect = Player:GetEffect(daze)
		for _, slot in ipairs(effect and effect.Slots or {}) do
			held[slot] = true
		end
	end
	local free = {}
	for slot = 0, 2 do
		local skill = Encounter:GetPlayerSkill(slot)
		if skill ~= "" and not held[slot] and Encounter:IsPlayerSkillAvailable(skill) then
			free[#free + 1] = slot
		end
	end
	return free
end

-- A daze always leaves the hero one skill to use.
function Stupor:OnAttach()
	self.Slots = {}
	if not self.Owner:IsPlayer() then
		return
	end
	for _ = 1, self.Locks do
		local free = Stupor.FreeSlots()
		if #free < 2 then
			return
		end
		local slot = free[math.random(#free)]
		self.Slots[#self.Slots + 1] = slot
		Encounter:LockCombatSkill(slot)
	end
end

function Stupor:OnDetach()
	for _, slot in ipairs(self.Slots or {}) do
		Encounter:UnlockCombatSkill(slot)
	end
	self.Slots = {}
end

function Stupor:OnGetFizzleChance(chance)
	if self.Owner:IsPlayer() then
		return chance
	end
	return chance + self.Daze
end
