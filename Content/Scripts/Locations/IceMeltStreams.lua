-- Placeholder: the real content of this script arrives with the content issues.
IceMeltStreams = Location:New({
	Ring = { 2 },
	Tier = 3,
	Outcome = "EN_MalignantFey",
})
