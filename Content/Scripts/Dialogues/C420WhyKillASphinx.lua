-- Chapter 4, step 21: Vrasuga would rather kill the sphinx and open the vault; the hero would rather ask it a question.
C420WhyKillASphinx = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C420WhyKillASphinx:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C420WhyKillASphinx_01")
	self:PushText("PlayerCharacter", "C420WhyKillASphinx_02")
	self:PushText("Vrasuga", "C420WhyKillASphinx_03")
	self:PushText("PlayerCharacter", "C420WhyKillASphinx_04")
	self:PushText("Vrasuga", "C420WhyKillASphinx_05")
	self:PushText("PlayerCharacter", "C420WhyKillASphinx_06")
	self:PushText("Vrasuga", "C420WhyKillASphinx_07")
	self:PushText("PlayerCharacter", "C420WhyKillASphinx_08")
	self:PushText("Vrasuga", "C420WhyKillASphinx_09")
	self:PushText("PlayerCharacter", "C420WhyKillASphinx_10")
end
