-- The sphinx's vault of tithes, where every pilgrim leaves a tenth of what they own: the story adds it to ring 2 in
-- chapter 4.
VaultOfTithes = Location:New({
	Icon = "VaultOfTithes.png",
	Plot = true,
	BackgroundImage = "VaultOfTithes.png",
	MusicTrack = "InnThemeShort.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:15]wind3_basic.ogg" },
	PopupText = "LOCATION_VAULT_OF_TITHES_ITEM",
	TreasureTextPopup = "LOCATION_VAULT_OF_TITHES_TREASURE",
	Outcome = "MI_",
})

function VaultOfTithes:UsefulItem()
	return { "IT_ArcanistPuzzlebox", "IT_ArcaneKey", "IT_ElixirOfMana" }
end

-- The tithes of pilgrims long dead, which the sphinx no longer counts.
function VaultOfTithes:ValuableItem()
	return { "IT_TortoiseShellCenser", "IT_GoldenChalice", "IT_BlackConch" }
end

-- Chapter 4, step 23: the sphinx of tithes.
function VaultOfTithes:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 23, start = Plot.TriggerVaultEvent },
	})
end
