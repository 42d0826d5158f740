/*
 * Swaps a character figure in and out of the slot's node and keeps the encounter queue locked
 * while the slot's knockback runs. Set builds a node from a layout file and binds a widget to it;
 * Clear undoes both. The lock is taken when the knockback starts and given back by the end-frame
 * callback registered in InitTimeline, with _knockbackLocked pairing the two.
 */
#include "GUI/Widgets/CharacterSlot.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"
#include "Studio/CSLoader.h"

namespace {

const char* const kKnockback = "Knockback";

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

} // namespace

CCharacterSlot::CCharacterSlot()
    : CWidget(std::string(), false)
    , _node(nullptr)
    , _characterWidget(nullptr)
    , _knockbackLocked(false)
{
}

CCharacterSlot::~CCharacterSlot()
{
    delete _characterWidget;
}

cocos2d::Node* CCharacterSlot::GetRootNode()
{
    return _searchRoot != nullptr ? _searchRoot : _rootNode;
}

void CCharacterSlot::InitTimeline()
{
    CWidget::InitTimeline();
    if (_timeline == nullptr || !_timeline->IsAnimationInfoExists(kKnockback))
        return;
    _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(kKnockback).endIndex, "OnKnockbackAnimEnd",
                                   [this]() { OnKnockbackAnimEnd(); });
}

void CCharacterSlot::Set(const std::string& character, const std::string& characterNode, bool keepHidden)
{
    Clear();
    // Both names are stored before the load and outlast Clear, so they may name a figure that is
    // not there; IsEmpty tells.
    _character = character;
    _characterNode = characterNode;

    const std::string path = "Characters/Nodes/" + characterNode + ".csb";
    cocos2d::Node* node = cocos2d::CSLoader::createNode(path);
    // The loader has said why; the slot stays empty rather than binding nothing.
    if (node == nullptr)
        return;
    _node = node;
    // The root is used unchecked, so the slot must be bound before Set.
    GetRootNode()->addChild(_node);
    _characterWidget = new CCharacterWidget(path);
    _characterWidget->Init(_node);
    if (!keepHidden)
        _characterWidget->Show();
}

void CCharacterSlot::Clear()
{
    if (_characterWidget != nullptr)
    {
        // The widget goes before the node it is bound to, since removing the node may free it.
        delete _characterWidget;
        _characterWidget = nullptr;
    }
    if (_node != nullptr)
    {
        GetRootNode()->removeChild(_node, true);
        _node = nullptr;
    }
}

bool CCharacterSlot::IsEmpty()
{
    return _node == nullptr;
}

void CCharacterSlot::PlayKnockbackAnimation()
{
    // No lock without a successful play: no end frame would come to release it.
    if (!PlayAnim(kKnockback, false))
        return;
    // A knockback restarted while running reaches its end frame only once: one hold is enough.
    if (_knockbackLocked)
        return;
    _knockbackLocked = true;
    EncounterQueue()->Lock();
}

void CCharacterSlot::OnKnockbackAnimEnd()
{
    if (!_knockbackLocked)
        return;
    _knockbackLocked = false;
    EncounterQueue()->Unlock();
}
