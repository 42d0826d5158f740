-- DiscordRodEffect: the DiscordRod's jarring note; the bearer's foe fizzles 5 in a hundred more.
DiscordRodEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "DiscordRodEffect.png",
	Discord = 5,
})

function DiscordRodEffect:OnOpponentGetFizzleChance(chance)
	return chance + self.Discord
end
