#pragma once

#include "Events/EventSystemBase.h"

// The one queue of a tag (CGameEventSystem, CGUIEventSystem, ...), created on first use and
// kept for the whole run.
template <class TTag>
class CEventSystem
{
public:
    static CEventSystemBase* GetInstance()
    {
        if (_instance == nullptr)
            _instance = new CEventSystemBase();
        return _instance;
    }

private:
    static CEventSystemBase* _instance;
};

template <class TTag>
CEventSystemBase* CEventSystem<TTag>::_instance = nullptr;
