-- Placeholder: the real content of this script arrives with the content issues.
Feint = CombatSkill:New({ })
