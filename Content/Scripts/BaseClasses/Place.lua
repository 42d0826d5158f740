Place = {
	GUINode = "DefaultNode",
	Icon = "mystery_skill.png",
	SoundEffect = "",
	PopupText = "POPUP_TEXT_PLACE_GENERIC",
	-- An inn: its visit rests the hero. The exploration screen draws it like a location but enters it
	-- like a place, its header tells of the rest, and the story may bar it (Player:InnBlocked).
	Rests = false,
}

-- Service places act here when the player arrives.
function Place:OnEnter()
end

-- Helpers for place scripts.

-- Takes a service's fee from the hero: the price, or all the hero has when that is less.
function Place:Charge(price)
	Player:SetCurrency(math.max(0, Player:GetCurrency() - price))
end

-- A full rest: every exhaustion and drain of the three pools goes.
function Place:Rest()
	Player:ClearFortitudeModifiers()
	Player:ClearDefenseModifiers()
	Player:ClearWillpowerModifiers()
end
