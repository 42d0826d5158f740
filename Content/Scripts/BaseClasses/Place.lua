Place = {
	GUINode = "DefaultNode",
	Icon = "mystery_skill.png",
	SoundEffect = "",
	PopupText = "POPUP_TEXT_PLACE_GENERIC",
}

-- Service places act here when the player arrives.
function Place:OnEnter()
end
