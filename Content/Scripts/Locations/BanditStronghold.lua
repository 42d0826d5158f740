-- The brigands' stronghold on the sanctuary road, a stockade around an old watchtower; the story brings the hero to
-- it in chapter 3.
BanditStronghold = Location:New({
	Icon = "BanditStronghold.png",
	Plot = true,
	BackgroundImage = "BanditStronghold.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:08]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_BANDIT_STRONGHOLD_ITEM",
	TreasureTextPopup = "LOCATION_BANDIT_STRONGHOLD_TREASURE",
	Outcome = {
		{ chance = 70, values = { "EN_SeasonedBrigand", "EN_InfamousKiller" } },
		{ chance = 30, values = "MI_" },
	},
})

function BanditStronghold:UsefulItem()
	return { "IT_SellswordsAttire", "IT_MasterworkStiletto", "IT_DuelistMesh" }
end

-- The brigands' takings from the pilgrims' road.
function BanditStronghold:ValuableItem()
	return { "IT_MoonstoneComb", "IT_SilverChalice", "IT_ClanheartTotem" }
end
