/*
 * Holds at most one skill animation and the node it plays on. SetAnim loads both and hooks the
 * animation's three events to handlers that fire the slot's own; ShowAnim does nothing on an empty
 * slot.
 */
#include "GUI/Widgets/SkillAnimSlot.h"

#include "GUI/Widgets/SkillAnim.h"
#include "Platform/FileUtils.h"
#include "Scene/Node.h"
#include "Studio/CSLoader.h"

#include <cstdio>

CSkillAnimSlot::CSkillAnimSlot()
    : CWidget(std::string(), false)
    , _node(nullptr)
    , _anim(nullptr)
{
}

CSkillAnimSlot::~CSkillAnimSlot()
{
    // The node is left to the root node, its parent.
    delete _anim;
}

void CSkillAnimSlot::SetAnim(const std::string& name, const std::string& soundEffect)
{
    // Clearing comes first, so a failed load leaves no earlier animation behind.
    ClearAnim();
    const std::string path = "Combat/Anims/" + name + ".csb";
    if (!cocos2d::FileUtils::getInstance()->isFileExist(path))
    {
        std::printf("Skil anim %s does not exist!\n", name.c_str());
        return;
    }
    cocos2d::Node* node = cocos2d::CSLoader::createNode(path);
    // A malformed file: the loader has printed why; the slot stays empty.
    if (node == nullptr)
        return;

    _node = node;
    // The root keeps the node alive from here on; _node is just a pointer for removing it later.
    GetRootNode()->addChild(_node);
    _anim = new CSkillAnim(path);
    _anim->Init(_node);
    _anim->SetSoundEffect(soundEffect);
    _anim->_startedEvent += new CWidgetDefaultCallback<CSkillAnimSlot, &CSkillAnimSlot::OnSkillAnimStart>(this);
    _anim->_impactEvent += new CWidgetDefaultCallback<CSkillAnimSlot, &CSkillAnimSlot::OnSkillAnimImpact>(this);
    _anim->_endedEvent += new CWidgetDefaultCallback<CSkillAnimSlot, &CSkillAnimSlot::OnSkillAnimEnd>(this);
}

void CSkillAnimSlot::ShowAnim()
{
    if (_anim != nullptr)
        _anim->Show();
}

void CSkillAnimSlot::ClearAnim()
{
    if (_anim != nullptr)
    {
        // The widget goes before its node, as it holds pointers to the node's children.
        delete _anim;
        _anim = nullptr;
    }
    if (_node != nullptr)
    {
        GetRootNode()->removeChild(_node, true);
        _node = nullptr;
    }
}

bool CSkillAnimSlot::IsEmpty()
{
    return _node == nullptr;
}

void CSkillAnimSlot::OnSkillAnimStart()
{
    _startedEvent.Trigger(this);
}

void CSkillAnimSlot::OnSkillAnimImpact()
{
    _impactEvent.Trigger(this);
}

void CSkillAnimSlot::OnSkillAnimEnd()
{
    _endedEvent.Trigger(this);
}
