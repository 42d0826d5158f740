Player = Actor:New({
	Fortitude = 20,
	Defense = 1,
	Willpower = 12,
	Luck = 0,
	CurrentRing = 1,
	LocationsTier = 1,
	CurrentLocation = "",
	FortitudeDamage = 0,
	DefenseDamage = 0,
	WillpowerDamage = 0,
	Effects = { },
	Ring1LocationsExplored = 0,
	Ring2LocationsExplored = 0,
	CanRollLocations = true,
	ClickCount = 0,
	MusicOverride = "",
	LocationMusicLock = false,
	LoopingMusicLock = false,
	Currency = 0,
})

function Player:IsPlayer()
	return true
end

-- Upper bound of r (a percent) and the place; with two names the first, rarer one is
-- taken when a luck roll succeeds.
local Ring1Places = {
	{ 12, "Inn" },
	{ 22, "EtchedOak" },
	{ 31, "AncientHotSprings", "HotSprings" },
	{ 40, "GreatCatIdol", "CatIdol" },
	{ 49, "AncientMeditationStone", "MeditationStone" },
	{ 55, "TravelingMerchant" },
	{ 57, "JewelCollector" },
	{ 70, "Smithy" },
	{ 83, "HealersHut" },
	{ 96, "Hermitage" },
	{ 98, "EldritchCrucible" },
	{ 100, "AmalgamationDevice" },
}

local Ring2Places = {
	{ 12, "Inn" },
	{ 22, "EtchedOak" },
	{ 31, "AncientHotSprings", "HotSprings" },
	{ 40, "GreatCatIdol", "CatIdol" },
	{ 49, "AncientMeditationStone", "MeditationStone" },
	{ 52, "WeaponsVendor" },
	{ 55, "PotionVendor" },
	{ 58, "ArmorVendor" },
	{ 60, "TravelingMerchant" },
	{ 64, "JewelCollector" },
	{ 74, "Smithy" },
	{ 84, "HealersHut" },
	{ 94, "Hermitage" },
	{ 97, "EldritchCrucible" },
	{ 100, "AmalgamationDevice" },
}

local function DrawPlace(bands)
	local r = math.random() * 100.0
	for _, band in ipairs(bands) do
		if r <= band[1] then
			if band[3] == nil or Roll(2 * Player:GetLuckValue() + 30) then
				return band[2]
			end
			return band[3]
		end
	end
end

local function StoryAt(chapter, firstStep, lastStep)
	local step = Plot:GetStep()
	return Plot:GetChapter() == chapter and step >= firstStep and step <= lastStep
end

-- A place whose script says that it rests the hero: an inn.
local function Rests(place)
	local script = _G[place]
	return script ~= nil and script.Rests
end

-- In ring 2 the inn is the Merrow inn in chapter 4, steps 6 to 12. A blocked inn, and the
-- etched oak in the first step of chapter 6, are drawn again.
local function RollPlace(bands, ringTwo)
	local place = DrawPlace(bands)
	if ringTwo and place == "Inn" and StoryAt(4, 6, 12) then
		place = "MerrowInn"
	end
	if Rests(place) and Player:InnBlocked() then
		return RollPlace(bands, ringTwo)
	end
	if place == "EtchedOak" and StoryAt(6, 1, 1) then
		return RollPlace(bands, ringTwo)
	end
	return place
end

function Player:GetRing1Place()
	return RollPlace(Ring1Places, false)
end

function Player:GetRing2Place()
	return RollPlace(Ring2Places, true)
end

-- A twin swans ward the player holds is attached afresh once the penalties are gone.
local function ClearModifiers(player, exhaustion, drain)
	for _, effect in ipairs({ exhaustion, drain }) do
		if player:HasEffect(effect) then
			player:RemoveAllEffectStacks(effect)
		end
	end
	local ward = player:GetEffect("TwinSwansWardEffect")
	if ward ~= nil then
		ward:OnDetach()
		ward:OnAttach()
	end
end

function Player:ClearFortitudeModifiers()
	ClearModifiers(self, "FortitudeExhaustion", "FortitudeDrain")
end

function Player:ClearDefenseModifiers()
	ClearModifiers(self, "DefenseExhaustion", "DefenseDrain")
end

function Player:ClearWillpowerModifiers()
	ClearModifiers(self, "WillpowerExhaustion", "WillpowerDrain")
end
