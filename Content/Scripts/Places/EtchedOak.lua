-- The etched oak, whose bark travellers cut their messages into: it shows one at random, unless the story reads
-- something of its own there.
EtchedOak = Place:New({
	GUINode = "EtchedOakNode",
	Icon = "EtchedOak.png",
})

function EtchedOak:OnEnter()
	if not Plot:TriggerEtchedOakEvent() then
		Game:ShowEtchedOakMessage()
	end
end
