Dialogue = {
	TimeTrigger = 0,
	VisitedLocationsTrigger = 0,
}

function Dialogue:Play()
end
