-- DeftnessEffect: the DaggerOfDeftness's quickness; the bearer's skills fizzle 10 in a hundred less.
DeftnessEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "DeftnessEffect.png",
	Steadiness = 10,
})

function DeftnessEffect:OnGetFizzleChance(chance)
	return chance - self.Steadiness
end
