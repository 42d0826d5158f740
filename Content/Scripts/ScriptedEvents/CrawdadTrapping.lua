-- A fisher girl shares her crawdad catch with the hero who helps lift the traps: the meal eases the body, and she
-- wraps some for the road.
CrawdadTrapping = ScriptedEvent:New({
	Text = "SE_CRAWDAD_TRAPPING_TEXT",
	Outcome = "IT_DriedMeat",
})

function CrawdadTrapping:OnEnter()
	Player:ClearFortitudeModifiers()
end
