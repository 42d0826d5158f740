#pragma once

// INTERIM main scene: only the right-panel lock the fight's start and end rely on. Header-only so
// that the game layer can call it without linking the interface layer; the real scene replaces
// this file.
class CMainScene
{
public:
    // Nested locks: the panel takes input again once every lock is given back.
    void LockRightPanel() { ++_rightPanelLocks; }
    void UnlockRightPanel()
    {
        if (_rightPanelLocks > 0)
            --_rightPanelLocks;
    }
    bool IsRightPanelLocked() const { return _rightPanelLocks > 0; }

private:
    int _rightPanelLocks = 0;
};
