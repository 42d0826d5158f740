-- Chapter 6, step 4: in the buried conservatory the Sphinx of Open Teachings gives its lesson on memory: the dead keep theirs in what they loved.
C603SphinxOfOpenTeachings = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C603SphinxOfOpenTeachings:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("SphinxOfOpenTeachings")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_01")
	self:PushText("PlayerCharacter", "C603SphinxOfOpenTeachings_02")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_03")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_04")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_05")
	self:PushText("PlayerCharacter", "C603SphinxOfOpenTeachings_06")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_07")
	self:PushText("PlayerCharacter", "C603SphinxOfOpenTeachings_08")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_09")
	self:PushText("SphinxOfOpenTeachings", "C603SphinxOfOpenTeachings_10")
	self:PushText("PlayerCharacter", "C603SphinxOfOpenTeachings_11")
end
