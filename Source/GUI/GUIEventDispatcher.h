#pragma once

#include "Events/EventDispatcher.h"
#include "Events/GUIEvents.h"

class CMainScene;

// Drains the GUI queue once per frame and then keeps the lists on screen up to date (the skill
// list's focus, the tint and scale of the entries by their place in the list).
class CGUIEventDispatcher : public CEventDispatcher<CGUIEvent>
{
public:
    CGUIEventDispatcher() = default;
    bool DispatchEvent(const CGUIEvent* event) override;
    ~CGUIEventDispatcher() override = default;

    void InitMainScene(CMainScene* mainScene) { _mainScene = mainScene; }
    // The frame time is not used.
    void Update(float delta);

    // One handler per GUI event class; every one reports the event handled.
    template <class TEvent>
    bool ProcessEvent(const TEvent* event);

private:
    void RefreshLists();

    CMainScene* _mainScene = nullptr;
};
