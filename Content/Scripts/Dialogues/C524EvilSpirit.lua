-- Chapter 5, step 27: a wicked spirit sent by Casparos bars the road, with his greetings, and a warning to keep away from the sanctuary.
C524EvilSpirit = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C524EvilSpirit:Play()
	self:PlaySoundEffect("generic_woosh.ogg")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("EvilSpirit")
	self:PushText("EvilSpirit", "C524EvilSpirit_01")
	self:PushText("PlayerCharacter", "C524EvilSpirit_02")
	self:PushText("EvilSpirit", "C524EvilSpirit_03")
	self:PushText("PlayerCharacter", "C524EvilSpirit_04")
	self:PushText("EvilSpirit", "C524EvilSpirit_05")
	self:PushText("PlayerCharacter", "C524EvilSpirit_06")
	self:PushText("EvilSpirit", "C524EvilSpirit_07")
end
