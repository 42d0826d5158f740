LoadGameObject("Skeleton")

-- Placeholder: the real content of this script arrives with the content issues.
RisenSkeleton = Skeleton:New({
	Tier = 1,
	Fortitude = 10,
	Defense = 1,
	Willpower = 6,
})
