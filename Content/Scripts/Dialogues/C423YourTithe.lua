-- Chapter 4, step 24: walking away from the vault, the hero asks what Vrasuga paid the sphinx, and she will not say.
C423YourTithe = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C423YourTithe:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("PlayerCharacter", "C423YourTithe_01")
	self:PushText("Vrasuga", "C423YourTithe_02")
	self:PushText("PlayerCharacter", "C423YourTithe_03")
	self:PushText("Vrasuga", "C423YourTithe_04")
	self:PushText("PlayerCharacter", "C423YourTithe_05")
	self:PushText("Vrasuga", "C423YourTithe_06")
	self:PushText("PlayerCharacter", "C423YourTithe_07")
	self:PushText("Vrasuga", "C423YourTithe_08")
end
