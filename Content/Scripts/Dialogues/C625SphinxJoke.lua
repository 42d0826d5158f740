-- Chapter 6, step 26: on the road the Sphinx of Open Teachings, out for a walk, asks a riddle that turns out to be a joke, and points the way to the sanctuary.
C625SphinxJoke = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C625SphinxJoke:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("SphinxOfOpenTeachings")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_01")
	self:PushText("EstieInverted", "C625SphinxJoke_02")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_03")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_04")
	self:PushText("PlayerCharacter", "C625SphinxJoke_05")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_06")
	self:PushText("EstieInverted", "C625SphinxJoke_07")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_08")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_09")
	self:PushText("PlayerCharacter", "C625SphinxJoke_10")
	self:PushText("SphinxOfOpenTeachings", "C625SphinxJoke_11")
end
