#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class Node;
}

class CCharacterWidget;

// One side of the stage (left: the player's, right: the enemy's or the other speaker's). It holds
// at most one character figure, loaded by name, and plays its own "Knockback" when that
// character is hit, holding the encounter queue until the knockback is over.
class CCharacterSlot : public CWidget
{
public:
    CCharacterSlot();
    ~CCharacterSlot() override;

    cocos2d::Node* GetRootNode() override;
    void InitTimeline() override;

    // Loads "Characters/Nodes/" + node + ".csb" in place of the current figure and shows it
    // unless keepHidden is set.
    virtual void Set(const std::string& character, const std::string& characterNode, bool keepHidden);
    virtual void Clear();
    virtual void InitFileName(const std::string& fileName) { SetFileName(fileName); }
    virtual bool IsEmpty();
    virtual void PlayKnockbackAnimation();
    virtual void OnKnockbackAnimEnd();

    const std::string& GetCharacter() const { return _character; }
    const std::string& GetCharacterNode() const { return _characterNode; }
    CCharacterWidget* GetCharacterWidget() const { return _characterWidget; }

private:
    std::string _character;
    std::string _characterNode;
    cocos2d::Node* _node;
    CCharacterWidget* _characterWidget;
    // The encounter-queue lock of the running knockback; a restarted knockback reaches its end
    // frame once, so it must not take a second lock.
    bool _knockbackLocked;
};
