-- Ring, Tier and Outcome have no default: every location names its own.
Location = Place:New({
	BackgroundImage = "",
	Ring = nil,
	Tier = nil,
	Outcome = nil,
	Plot = false,
	Icon = "",
	LocationName = "",
	PopupText = "POPUP_TEXT_LOCATION_GENERIC",
	MusicTrack = "Placeholder_Music.ogg",
	AmbientSounds = {
		"[00:00]bird3_mallard.ogg",
		"[00:05]bird4_grey_hawk.ogg",
		"[00:10]bird1_corncrake.ogg",
		"[00:15]bird3_mallard.ogg",
		"[00:20]bird4_grey_hawk.ogg",
	},
	PlacesTextPopup = "POPUP_TEXT_PLACES_GENERIC",
	PlacesList = { },
	PlacesWeights = { },
	TreasureTextPopup = "POPUP_TEXT_TREASURE_GENERIC",
	NegativeEffectPopup = "POPUP_TEXT_NEGATIVE_GENERIC",
})

function Location:OnEnter()
	Game:ResolveCurrentLocationOutcome()
end

-- Both are read as lists of "IT_" outcome texts; the empty text reads as an empty list.
function Location:UsefulItem()
	return ""
end

function Location:ValuableItem()
	return ""
end

-- Helpers for location scripts.

-- The entry of a table kept per ring (`Foes`, `Useful`, ...) for the ring the player is on, else the
-- entry of the lowest ring the table lists.
function Location:ForRing(byRing)
	local entry = byRing[Player:GetCurrentRing()]
	for ring = 0, 10 do
		if entry ~= nil then
			return entry
		end
		entry = byRing[ring]
	end
	return entry
end

-- The entry of a table kept by world tier for the highest tier it lists that the player holds.
function Location:ForTier(byTier)
	for tier = Player:GetLocationsTier(), 1, -1 do
		if byTier[tier] ~= nil then
			return byTier[tier]
		end
	end
end

-- Starts the first story scene that waits here at the story's chapter and step (a scene without a
-- chapter waits in every chapter), else `otherwise` (the location's own outcome when none is
-- given), so that no visit is left without its next step. Each scene is
-- { chapter = c, step = s, start = Plot.Operation }.
function Location:EnterStoryScene(scenes, otherwise)
	local chapter, step = Plot:GetChapter(), Plot:GetStep()
	for _, scene in ipairs(scenes) do
		if (scene.chapter == nil or scene.chapter == chapter) and scene.step == step then
			scene.start(Plot)
			return
		end
	end
	if otherwise ~= nil then
		otherwise(Plot)
	else
		Game:ResolveCurrentLocationOutcome()
	end
end

-- The outcome of a location that keeps goods the story asks for: while the story waits for one of
-- them (Plot:WaitsFor: at its steps, before it is handed over, while the hero holds none that
-- serves), every visit finds it; otherwise the visit draws from the location's own outcome. The
-- location's `StoryGoods` names the goods it keeps.
function Location.StoryGoodsFirst(outcome)
	return function(self)
		return self:WantedStoryGood() or outcome
	end
end

-- The first of the location's story goods that the story waits for now, as an outcome text; nil
-- when there is none.
function Location:WantedStoryGood()
	for _, good in ipairs(self.StoryGoods or { }) do
		if Plot:WaitsFor(good) then
			return "IT_" .. good
		end
	end
	return nil
end

-- A gate between two rings: the climb to the upper ring from the lower one, the way down from the
-- upper one, and the location's own outcome anywhere else.
function Location:EnterGate(lower, upper)
	local ring = Player:GetCurrentRing()
	if ring == lower then
		Game:AscendToRing(upper)
	elseif ring == upper then
		Game:DescendToRing(lower)
	else
		Game:ResolveCurrentLocationOutcome()
	end
end
