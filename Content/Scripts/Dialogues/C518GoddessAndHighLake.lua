-- Chapter 5, step 21, on the road down: Vrasuga on what happened at the High Lake, and on a priest who was not surprised.
C518GoddessAndHighLake = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C518GoddessAndHighLake:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("PlayerCharacter", "C518GoddessAndHighLake_01")
	self:PushText("Vrasuga", "C518GoddessAndHighLake_02")
	self:PushText("PlayerCharacter", "C518GoddessAndHighLake_03")
	self:PushText("Vrasuga", "C518GoddessAndHighLake_04")
	self:PushText("PlayerCharacter", "C518GoddessAndHighLake_05")
	self:PushText("Vrasuga", "C518GoddessAndHighLake_06")
	self:PushText("PlayerCharacter", "C518GoddessAndHighLake_07")
	self:PushText("Vrasuga", "C518GoddessAndHighLake_08")
	self:PushText("PlayerCharacter", "C518GoddessAndHighLake_09")
	self:PushText("Vrasuga", "C518GoddessAndHighLake_10")
end
