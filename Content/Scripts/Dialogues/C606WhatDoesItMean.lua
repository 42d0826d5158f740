-- Chapter 6, step 8: on the road the hero and Sethna put the two answers together.
C606WhatDoesItMean = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C606WhatDoesItMean:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C606WhatDoesItMean_01")
	self:PushText("PlayerCharacter", "C606WhatDoesItMean_02")
	self:PushText("Sethna", "C606WhatDoesItMean_03")
	self:PushText("PlayerCharacter", "C606WhatDoesItMean_04")
	self:PushText("Sethna", "C606WhatDoesItMean_05")
	self:PushText("PlayerCharacter", "C606WhatDoesItMean_06")
	self:PushText("Sethna", "C606WhatDoesItMean_07")
end
