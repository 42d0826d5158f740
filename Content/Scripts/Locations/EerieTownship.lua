-- A river township where the clocks have stopped and the neighbours smile too long; its market serves the whole
-- river country, and chapter 5 opens at its inn table (ring 2).
EerieTownship = Location:New({
	Icon = "EerieTownship.png",
	Ring = { 2 },
	Tier = 3,
	BackgroundImage = "EerieTownship.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:16]wind3_basic.ogg" },
	PopupText = "LOCATION_EERIE_TOWNSHIP_ITEM",
	PlacesTextPopup = "LOCATION_EERIE_TOWNSHIP_PLACES",
	PlacesList = {
		"PL_Inn", "PL_WeaponsVendor", "PL_ArmorVendor", "PL_PotionVendor", "PL_JewelCollector",
		"PL_HealersHut", "PL_Smithy", "PL_EldritchCrucible", "PL_EtchedOak",
	},
	PlacesWeights = { 15, 12, 12, 12, 10, 12, 10, 7, 10 },
	-- While Marbanc waits for his goods, a dead magistrate's diadem is pressed on the hero here.
	StoryGoods = { "ManaDiadem" },
	Outcome = Location.StoryGoodsFirst({
		{ chance = 26, values = "MP_" },
		{ chance = 30, values = {
			{ chance = 45, values = { "EN_MalignantShade", "EN_FoultongueWitch" } },
			{ chance = 40, values = { "EN_DiscipleOfTheNether", "EN_InfamousKiller" } },
			{ chance = 15, values = { "EN_VolatileHorror" } },
		} },
		{ chance = 10, values = function(self) return self:ValuableItem() end },
		{ chance = 10, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_ClairvoyantWarlock" },
		{ chance = 8, event = "SE_DivinersCurse" },
		{ chance = 8, event = "SE_MagicalBoardgame" },
	}),
})

function EerieTownship:UsefulItem()
	return { "IT_GoldPlatedHeaddress", "IT_NecklaceOfEyes", "IT_EnsorcelledGarment", "IT_PotionOfMind", "IT_ManaDiadem" }
end

function EerieTownship:ValuableItem()
	return { "IT_MoonstoneComb", "IT_CursedChalice", "IT_ClanheartTotem", "IT_BlackConch" }
end
