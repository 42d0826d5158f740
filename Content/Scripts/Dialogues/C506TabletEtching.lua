-- Chapter 5, step 10: Vrasuga reads the Wardens' letters on a tablet in the snow: the Eye lies under the shrine in the rock.
C506TabletEtching = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C506TabletEtching:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C506TabletEtching_01")
	self:PushText("PlayerCharacter", "C506TabletEtching_02")
	self:PushText("Vrasuga", "C506TabletEtching_03")
	self:PushText("PlayerCharacter", "C506TabletEtching_04")
	self:PushText("Vrasuga", "C506TabletEtching_05")
	self:PushText("PlayerCharacter", "C506TabletEtching_06")
	self:PushText("Vrasuga", "C506TabletEtching_07")
	self:PushText("PlayerCharacter", "C506TabletEtching_08")
	self:PushText("Vrasuga", "C506TabletEtching_09")
	self:PushText("PlayerCharacter", "C506TabletEtching_10")
	self:PushText("Vrasuga", "C506TabletEtching_11")
end
