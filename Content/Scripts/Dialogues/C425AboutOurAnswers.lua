-- Chapter 4, step 26: the two answers talked over on the road; the roof where the hero drank for eight years is Roth's Inn, and Vrasuga knows the name.
C425AboutOurAnswers = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C425AboutOurAnswers:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C425AboutOurAnswers_01")
	self:PushText("PlayerCharacter", "C425AboutOurAnswers_02")
	self:PushText("Vrasuga", "C425AboutOurAnswers_03")
	self:PushText("PlayerCharacter", "C425AboutOurAnswers_04")
	self:PushText("Vrasuga", "C425AboutOurAnswers_05")
	self:PushText("PlayerCharacter", "C425AboutOurAnswers_06")
	self:PushText("Vrasuga", "C425AboutOurAnswers_07")
	self:PushText("PlayerCharacter", "C425AboutOurAnswers_08")
	self:PushText("Vrasuga", "C425AboutOurAnswers_09")
	self:PushText("PlayerCharacter", "C425AboutOurAnswers_10")
	self:PushText("Vrasuga", "C425AboutOurAnswers_11")
end
