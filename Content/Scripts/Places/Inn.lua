-- The inn: a night's rest takes away every exhaustion and drain, for ten coins a world tier after the tutorial (as
-- much as the hero has); the story plays its inn scenes here.
Inn = Place:New({
	GUINode = "InnNode",
	Icon = "Inn.png",
	SoundEffect = "door3.ogg",
	Rests = true,
})

function Inn:OnEnter()
	if Plot:GetChapter() > 0 then
		self:Charge(10 * Player:GetLocationsTier())
	end
	self:Rest()
	Plot:TriggerInnEvent()
end
