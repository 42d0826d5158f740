/*
 * Binds three text nodes of its layout at Init and hands them out through getters; a node of
 * another type leaves its pointer null, so callers must check before writing.
 */
#include "GUI/Widgets/StatAdjustmentWidget.h"

#include "cocos2d.h"

using namespace cocos2d;

const char* const CStatAdjustmentWidget::LAYOUT_FILE = "Widgets/EquipmentWidget/StatAdustmentWidget.csb";

CStatAdjustmentWidget::CStatAdjustmentWidget()
    : CWidget(LAYOUT_FILE, false)
    , _fortitude(nullptr)
    , _defense(nullptr)
    , _willpower(nullptr)
{
}

void CStatAdjustmentWidget::Init(Node* node)
{
    CWidget::Init(node);
    _fortitude = dynamic_cast<ui::Text*>(GetChildByName("Fortitude"));
    _defense = dynamic_cast<ui::Text*>(GetChildByName("Defense"));
    _willpower = dynamic_cast<ui::Text*>(GetChildByName("Willpower"));
}
