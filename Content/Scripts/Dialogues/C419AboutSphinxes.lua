-- Chapter 4, step 20: Vrasuga explains what sphinxes are: the Lady's scribes and bankers, who keep her accounts on the roads of the river country.
C419AboutSphinxes = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C419AboutSphinxes:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("PlayerCharacter", "C419AboutSphinxes_01")
	self:PushText("Vrasuga", "C419AboutSphinxes_02")
	self:PushText("PlayerCharacter", "C419AboutSphinxes_03")
	self:PushText("Vrasuga", "C419AboutSphinxes_04")
	self:PushText("Vrasuga", "C419AboutSphinxes_05")
	self:PushText("PlayerCharacter", "C419AboutSphinxes_06")
	self:PushText("Vrasuga", "C419AboutSphinxes_07")
	self:PushText("PlayerCharacter", "C419AboutSphinxes_08")
	self:PushText("Vrasuga", "C419AboutSphinxes_09")
end
