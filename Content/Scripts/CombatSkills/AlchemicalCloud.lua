-- Placeholder: the real content of this script arrives with the content issues.
AlchemicalCloud = CombatSkill:New({ })
