#include "GUI/Widgets/CreditsWidget.h"

#include "CreditsText.h"

#include "Actions/CallFunc.h"
#include "Actions/MoveTo.h"
#include "Actions/Sequence.h"
#include "Events/EventSystemBase.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "Scene/Node.h"
#include "UI/Layout.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

const char* const CCreditsWidget::LAYOUT_FILE = "Widgets/CreditsScreen.csb";
const float CCreditsWidget::SCROLL_DURATION = 30.0f;

namespace {
// One category of the credits: its heading key and the people it names (plain, not localised).
struct SCreditsEntry
{
    std::string headingKey;
    std::vector<std::string> entries;
};

// The categories of Content/Credits.txt (the one source of the credits, which the Windows
// program's credits file is written from too): "[KEY]" begins one, every other line is one of its
// names, "#" begins a comment line; a category's trailing empty lines go.
std::vector<SCreditsEntry> ReadCredits(const std::string& text)
{
    std::vector<SCreditsEntry> credits;
    size_t begin = 0;
    while (begin < text.size())
    {
        size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            credits.push_back({line.substr(1, line.size() - 2), {}});
        else if (!credits.empty())
            credits.back().entries.push_back(line);
    }
    for (SCreditsEntry& credit : credits)
        while (!credit.entries.empty() && credit.entries.back().empty())
            credit.entries.pop_back();
    return credits;
}

// A label copied from a layout text node, with its own string; null when no font is found.
cocos2d::Label* AddLine(cocos2d::ui::Text* textTemplate, const std::string& text, cocos2d::Node* parent,
                        const cocos2d::Vec2& position)
{
    cocos2d::Label* label = textTemplate ? TextTools::CreateWithTextWidget(textTemplate, false) : nullptr;
    if (label == nullptr)
        return nullptr;
    label->setString(text);
    parent->addChild(label);
    label->setPosition(position);
    return label;
}

float HeightOf(cocos2d::Node* node)
{
    return node ? node->getContentSize().height : 0.0f;
}
} // namespace

CCreditsWidget::CCreditsWidget()
    : CBlackoutWidget(LAYOUT_FILE)
    , _panel(nullptr)
    , _content(nullptr)
    , _headingTemplate(nullptr)
    , _entryTemplate(nullptr)
{
}

CCreditsWidget::~CCreditsWidget()
{
    // The roll's end callback points at this widget; the content is retained so it can be stopped
    // whichever of the two goes first.
    if (_content)
    {
        _content->stopAllActions();
        _content->release();
    }
    for (SCreditsCategory* category : _categories)
        delete category;
}

void CCreditsWidget::Init(cocos2d::Node* node)
{
    CBlackoutWidget::Init(node);
    _panel = GetChildByName("Panel");
    _content = _panel ? _panel->getChildByName("Content") : nullptr;
    if (_content == nullptr)
        return;
    _content->retain();
    _startPosition = _content->getPosition();
    _headingTemplate = dynamic_cast<cocos2d::ui::Text*>(_content->getChildByName("ArtDesignTitle"));
    _entryTemplate =
        _headingTemplate ? dynamic_cast<cocos2d::ui::Text*>(_headingTemplate->getChildByName("Names1")) : nullptr;

    CLocalizationSystem* localization = CLocalizationSystem::GetInstance();
    for (const SCreditsEntry& credit : ReadCredits(CREDITS_TEXT))
        CreateCategory(localization->Get(credit.headingKey.c_str()), credit.entries);

    const float gap = 1.5f * HeightOf(_headingTemplate);
    // The templates go with the content's children; only the built categories stay.
    _content->removeAllChildren();
    _headingTemplate = nullptr;
    _entryTemplate = nullptr;

    float height = 0.0f;
    for (const SCreditsCategory* category : _categories)
        height += gap + HeightOf(category->layout);
    _content->setContentSize(cocos2d::Size(_content->getContentSize().width, height));

    // Stacked from the top down, one gap after each category.
    const float x = 0.5f * _content->getContentSize().width;
    float y = height;
    for (SCreditsCategory* category : _categories)
    {
        _content->addChild(category->layout);
        category->layout->setPosition(cocos2d::Vec2(x, y));
        y -= gap + HeightOf(category->layout);
    }
}

void CCreditsWidget::CreateCategory(const std::string& heading, const std::vector<std::string>& entries)
{
    const float width = _headingTemplate ? _headingTemplate->getContentSize().width : 0.0f;
    const float headingHeight = HeightOf(_headingTemplate);
    const float entryHeight = HeightOf(_entryTemplate);
    const float height = static_cast<float>(entries.size()) * entryHeight + headingHeight;

    cocos2d::ui::Layout* layout = cocos2d::ui::Layout::create();
    layout->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    layout->setContentSize(cocos2d::Size(width, height));

    AddLine(_headingTemplate, heading, layout, cocos2d::Vec2(0.5f * width, height));
    // The labels keep the templates' anchors, so each line sits below the previous one.
    float y = height - headingHeight;
    for (const std::string& entry : entries)
    {
        AddLine(_entryTemplate, entry, layout, cocos2d::Vec2(0.5f * width, y));
        y -= entryHeight;
    }
    _categories.push_back(new SCreditsCategory{heading, layout});
}

void CCreditsWidget::Show()
{
    CBlackoutWidget::Show();
    ScrollText();
}

void CCreditsWidget::ScrollText()
{
    if (_content == nullptr)
        return;
    // A replay starts over; the earlier roll's end must not hide the screen early.
    _content->stopAllActions();
    _content->setPosition(_startPosition);
    _targetPosition = cocos2d::Vec2(_startPosition.x,
                                    _startPosition.y + HeightOf(_panel) + HeightOf(_content));
    _content->runAction(cocos2d::Sequence::createWithTwoActions(
        cocos2d::MoveTo::create(SCROLL_DURATION, _targetPosition),
        cocos2d::CallFunc::create([this] { OnScrollFinished(); })));
}

void CCreditsWidget::OnShowAnimEnd()
{
    // The show's hold is kept for the roll; its end releases it.
    CWidget::OnShowAnimEnd();
}

void CCreditsWidget::OnScrollFinished()
{
    GetHeldQueue()->Unlock();
    Hide();
}
