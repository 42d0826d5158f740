-- Chapter 6, step 19: on the road the Sphinx of Bitter Truths tells the hero that Estie is alive on the ramparts, and that the hero's blade burned her village.
C617SphinxOfBitterTruths = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C617SphinxOfBitterTruths:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("SphinxOfBitterTruths")
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_01")
	self:PushText("PlayerCharacter", "C617SphinxOfBitterTruths_02")
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_03")
	self:PushText("PlayerCharacter", "C617SphinxOfBitterTruths_04")
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_05")
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_06")
	self:PushText("PlayerCharacter", "C617SphinxOfBitterTruths_07")
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_08")
	self:PushUnblockingText("PlayerCharacter", "C617SphinxOfBitterTruths_09")
	self:ShowQuest("QuestEstie", true)
	self:PushText("SphinxOfBitterTruths", "C617SphinxOfBitterTruths_10")
end
