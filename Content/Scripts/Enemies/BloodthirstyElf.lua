LoadGameObject("MalignantFey")

-- Placeholder: the real content of this script arrives with the content issues.
BloodthirstyElf = MalignantFey:New({
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
})
