-- ChipShot: a quick jab at the joints of the foe's armour; hard to land, and every landed one counts.
ChipShot = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 30,
	Icon = "ChipShot.png",
	AnimNode = "ChipShotSkillAnim",
	SoundEffect = "stab_metallic1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealDefenseDamage(1) or 0
end

function ChipShot:Action()
	if Hit() > 0 then
		Encounter:AddChipShotHit()
	end
end

function ChipShot:Check()
	Hit()
end
