-- The secret chamber under the subterranean shrine where the tablet points to the Eye of the World; the story leads
-- the hero into it in chapter 5.
SecretChamber = Location:New({
	Icon = "SecretChamber.png",
	Plot = true,
	BackgroundImage = "SecretChamber.png",
	MusicTrack = "SanctuaryTheme.ogg",
	AmbientSounds = { "[00:00]bats1.ogg" },
	PopupText = "LOCATION_SECRET_CHAMBER_ITEM",
	TreasureTextPopup = "LOCATION_SECRET_CHAMBER_TREASURE",
	Outcome = "MI_",
})

function SecretChamber:UsefulItem()
	return { "IT_ElixirOfMana", "IT_GreaterArcaneKey", "IT_PotionOfMind" }
end

function SecretChamber:ValuableItem()
	return { "IT_GoldenChalice", "IT_TortoiseShellCenser" }
end
