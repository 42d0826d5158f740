-- Fatigue carried from fight to fight. The hero gains one stack after every fight; each stack
-- lowers Fortitude by one point until the hero rests, never by more than a quarter of the pool.
-- The drains and the other two exhaustions derive from this script and change only its numbers:
-- Stat is the pool, Points the points lost per step, StacksPerStep the stacks a step takes, Share
-- the largest part of the pool that may be lost (4: a quarter; false: no limit), Keep the points
-- always left.
FortitudeExhaustion = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "FortitudeExhaustion.png",
	Stat = "Fortitude",
	Points = 1,
	StacksPerStep = 1,
	Share = 4,
	Keep = 1,
})

-- The bonus sum carries the penalty, so it survives the end of every fight until the effect goes.
function FortitudeExhaustion:Recompute()
	local owner = self.Owner
	local stat = self.Stat
	local applied = self.Applied or 0
	local full = owner["GetBase" .. stat](owner) + applied
	local steps = owner:GetEffectStackCount(self.Name) // self.StacksPerStep
	local penalty = math.min(steps * self.Points, full - self.Keep)
	if self.Share then
		penalty = math.min(penalty, full // self.Share)
	end
	penalty = math.max(penalty, 0)
	if penalty ~= applied then
		owner["Apply" .. stat .. "Bonus"](owner, applied - penalty)
		self.Applied = penalty
		-- A zero entry on the stack makes the stats display show the new value.
		owner["Add" .. stat](owner, 0)
	end
end

function FortitudeExhaustion:OnAttach()
	self:Recompute()
end

function FortitudeExhaustion:OnStackAdded()
	self:Recompute()
end

function FortitudeExhaustion:OnStackRemoved()
	self:Recompute()
end

-- The program pushes the stack at the end of a fight, and refreshes exhaustion through this hook.
function FortitudeExhaustion:OnEncounterEnd()
	self:Recompute()
end

function FortitudeExhaustion:OnDetach()
	local applied = self.Applied or 0
	if applied ~= 0 then
		self.Owner["Apply" .. self.Stat .. "Bonus"](self.Owner, applied)
		self.Applied = 0
		self.Owner["Add" .. self.Stat](self.Owner, 0)
	end
end
