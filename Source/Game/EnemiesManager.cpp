#include "Game/EnemiesManager.h"

#include <cstdlib>

CEnemy* CEnemiesManager::GetRandomEnemy(EEnemyType type)
{
    int count = 0;
    for (CEnemy& enemy : _objects)
        count += enemy.IsType(type) ? 1 : 0;
    // No draw for an empty choice, so a failed pick leaves the shared sequence where it was.
    if (count == 0)
        return nullptr;
    int pick = std::rand() % count;
    for (CEnemy& enemy : _objects)
    {
        if (enemy.IsType(type) && pick-- == 0)
            return &enemy;
    }
    return nullptr;
}

std::string CEnemiesManager::GetRandomEnemyName(EEnemyType type)
{
    CEnemy* enemy = GetRandomEnemy(type);
    return enemy ? enemy->GetName() : std::string();
}
