-- Cold streams that run down from the glaciers below the cursed pass; the roads out of the Wastes come down along
-- them (ring 2).
IceMeltStreams = Location:New({
	Icon = "IceMeltStreams.png",
	Ring = { 2 },
	Tier = 5,
	BackgroundImage = "IceMeltStreams.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:11]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_ICE_MELT_STREAMS_ITEM",
	TreasureTextPopup = "LOCATION_ICE_MELT_STREAMS_TREASURE",
	NegativeEffectPopup = "LOCATION_ICE_MELT_STREAMS_NEGATIVE",
	Outcome = {
		{ chance = 48, values = {
			{ chance = 45, values = { "EN_HighlandWyrm", "EN_DreadForktongue" } },
			{ chance = 40, values = { "EN_HillstriderGiant", "EN_GryphonSire" } },
			{ chance = 15, values = { "EN_AshbreathDragon" } },
		} },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 9, event = "SE_IceMageRitual" },
		{ chance = 9, event = "SE_WanderingWizard" },
		{ chance = 8, values = "NE_Fort_Drain" },
	},
})

function IceMeltStreams:UsefulItem()
	return { "IT_MagicWovenGaloshes", "IT_GreyKnightTabard", "IT_PotionOfHardiness", "IT_ElixirOfVim" }
end

-- What the ice gave back in the thaw.
function IceMeltStreams:ValuableItem()
	return { "IT_BlackConch", "IT_TortoiseShellCenser", "IT_MoonstoneComb" }
end
