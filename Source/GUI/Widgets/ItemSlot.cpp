#include "GUI/Widgets/ItemSlot.h"

#include "GUI/Widgets/ItemSlotGlow.h"
#include "cocos2d.h"

const char* const CItemSlot::DEFAULT_ITEM_NODE = "Items/Nodes/DefaultNode.csb";

namespace {
// Folder of an item type's pictures below "Items/Nodes/", indexed by EItemType; "undefined" and
// "usable" have none.
const char* const ITEM_TYPE_FOLDERS[] = {"", "Weapons/", "Armor/", "Accessories/", "Valuables/", "Misc/", ""};
} // namespace

CItemSlot::CItemSlot()
    : CWidget(std::string(), false)
    , _itemNode(nullptr)
    , _slotNode(nullptr)
    , _label(nullptr)
    , _glow(nullptr)
{
}

void CItemSlot::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // The glow restarts with ForceHide and ForceShow, which never tell a parent that a counted
    // animation was cut short; counted, every refill would leave the slot waiting for good. It
    // stays a child (shown, hidden and forced with the slot) but the slot never waits for it.
    if (_glow != nullptr)
    {
        _glow->SetParent(nullptr);
    }
    _slotNode = GetChildByName("Slot");
    if (_slotNode == nullptr)
    {
        _slotNode = _rootNode;
    }
    _label = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Label"));
    ClearLabel();
    HideGlow();
}

void CItemSlot::RegisterChildren()
{
    CWidget::RegisterChildren();
    // The glow is optional: without its node, its first frame or a file the slot simply never glows.
    cocos2d::Node* glowNode = GetChildByName("Glow");
    if (glowNode == nullptr || glowNode->getChildByName("Glow0") == nullptr || _glowFile.empty())
    {
        return;
    }
    _glow = RegisterChild<CItemSlotGlow>("Glow");
    _glow->InitFileName(_glowFile);
}

std::string CItemSlot::GetItemNodePath(EItemType type, const std::string& nodeName)
{
    const bool known = type >= ITEM_TYPE_UNDEFINED && type <= ITEM_TYPE_USABLE;
    return std::string("Items/Nodes/") + (known ? ITEM_TYPE_FOLDERS[type] : "") + nodeName + ".csb";
}

cocos2d::Node* CItemSlot::LoadItemNode(EItemType type, const std::string& nodeName)
{
    const std::string path = GetItemNodePath(type, nodeName);
    cocos2d::Node* node = nullptr;
    if (cocos2d::FileUtils::getInstance()->isFileExist(path))
    {
        node = cocos2d::CSLoader::createNode(path);
    }
    // A picture that is missing or unreadable falls back to the default one; without that too the
    // caller shows nothing.
    if (node == nullptr)
    {
        node = cocos2d::CSLoader::createNode(DEFAULT_ITEM_NODE);
    }
    return node;
}

void CItemSlot::Set(EItemType type, const std::string& nodeName, const std::string& labelText)
{
    Clear();
    cocos2d::Node* itemNode = LoadItemNode(type, nodeName);
    if (itemNode != nullptr && _slotNode != nullptr)
    {
        _itemNode = itemNode;
        _slotNode->addChild(itemNode);
    }
    // A slot that has shown an item is silent when clicked.
    GetClickSoundFileName().clear();
    ShowGlow();
    if (_label != nullptr)
    {
        SetTextWrapped(_label, labelText);
    }
}

void CItemSlot::SetGlowFile(const std::string& fileName)
{
    _glowFile = fileName;
}

void CItemSlot::Clear()
{
    if (_itemNode != nullptr)
    {
        _itemNode->removeFromParentAndCleanup(true);
        _itemNode = nullptr;
    }
    ClearLabel();
    HideGlow();
}

bool CItemSlot::IsEmpty() const
{
    return _itemNode == nullptr;
}

void CItemSlot::ShowGlow()
{
    if (_glow == nullptr)
    {
        return;
    }
    // From the start every time, even when it is still coming in.
    _glow->ForceHide();
    _glow->Show();
}

void CItemSlot::HideGlow()
{
    if (_glow == nullptr)
    {
        return;
    }
    _glow->ForceShow();
    _glow->Hide();
}

void CItemSlot::ClearLabel()
{
    if (_label != nullptr)
    {
        _label->setString(std::string());
    }
}

bool CItemSlot::PanelContains(cocos2d::Node* panel, const cocos2d::Vec2& point)
{
    if (panel == nullptr || _rootNode == nullptr)
    {
        return false;
    }
    return panel->getBoundingBox().containsPoint(_rootNode->convertToNodeSpace(point));
}
