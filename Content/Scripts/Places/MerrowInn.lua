-- The Merrow inn, a river inn of ring 2 that stands in for the inn in chapter 4: the same rest at the same price,
-- and the story's river scenes.
MerrowInn = Place:New({
	GUINode = "MerrowInnNode",
	Icon = "MerrowInn.png",
	SoundEffect = "door3.ogg",
	Rests = true,
})

function MerrowInn:OnEnter()
	self:Charge(10 * Player:GetLocationsTier())
	self:Rest()
	Plot:TriggerMerrowInnEvent()
end
