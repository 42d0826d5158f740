Enemy = Actor:New({
	LootDropChance = nil, -- no chance: an enemy drops nothing unless its script says so
	Tier = 1,
	Ambusher = false,
	PassiveSkills = { },
	GUINode = "DefaultEnemyNode",
	Types = { },
})

-- Both return a combat-skill name and a fizzle chance; the empty name means no attack.
function Enemy:EncounterStartAction()
	return ""
end

function Enemy:AttackAction()
	return ""
end

function Enemy:OnTurnStart()
end

function Enemy:OnTurnEnd()
end

function Enemy:OnOpponentTurnStart()
end

function Enemy:OnOpponentTurnEnd()
end

-- A chain of (item tier, percent chance) steps: the first roll that succeeds names the
-- tier, and a step without a chance ends the chain. L is the player's capped luck.
local function TierChains(L)
	return {
		[1] = { { 3, 2.5 * L - 32.5 }, { 2, L + 10 }, { 1 } },
		[2] = { { 3, 2.5 * L - 17.5 }, { 2, 2 * L + 14 }, { 1 } },
		[3] = { { 3, 1.2 * L + 12 }, { 2, 2 * L + 20 }, { 1 } },
		[4] = { { 4, 0.3 * L - 2 }, { 3, L + 25 }, { 2, 50 }, { 1 } },
		[5] = { { 4, 0.5 * L - 4 }, { 3, L + 30 }, { 2, 75 }, { 1 } },
		[6] = { { 4, 1.2 * L - 13 }, { 3, L + 45 }, { 2, 75 }, { 1 } },
	}
end

local function RollTier(chain)
	for _, step in ipairs(chain) do
		if step[2] == nil or Roll(step[2]) then
			return step[1]
		end
	end
end

-- Higher tiers drop a fixed set of valuables and usables instead of one item.
function Enemy:GetLootDrop()
	local L = Player:GetLuckValue()
	local chains = TierChains(L)
	local tier = self.Tier
	if chains[tier] ~= nil then
		return Game:GetRandomItem(RollTier(chains[tier]))
	elseif tier == 7 then
		local valuable = Game:GetRandomValuableItem(RollTier(chains[6]))
		local usable = Game:GetRandomUsableItem(RollTier(chains[6]))
		return valuable, usable
	elseif tier == 8 then
		local valuable = Game:GetRandomValuableItem(Roll(1.3 * L + 30) and 4 or 3)
		local usable = Game:GetRandomUsableItem(Roll(1.3 * L + 30) and 4 or 3)
		return valuable, usable, Game:GetRandomUsableItem(3)
	end
end
