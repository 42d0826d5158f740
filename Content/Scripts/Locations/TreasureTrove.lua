-- The lich's treasure trove behind the ancient lair, where the young hero finds Aeternus; shown by the tutorial.
TreasureTrove = Location:New({
	Icon = "TreasureTrove.png",
	Plot = true,
	BackgroundImage = "TreasureTrove.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]bats1.ogg" },
	PopupText = "LOCATION_TREASURE_TROVE_ITEM",
	TreasureTextPopup = "LOCATION_TREASURE_TROVE_TREASURE",
	Outcome = "MI_",
})

function TreasureTrove:UsefulItem()
	return { "IT_HealingPotion", "IT_FlagonOfMead" }
end

function TreasureTrove:ValuableItem()
	return { "IT_AncientCoin", "IT_SmallDiamond", "IT_SilverChalice" }
end
