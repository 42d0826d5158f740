#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class ParticleSystem;
namespace ui {
class Text;
}
} // namespace cocos2d

// The popup that ends a fight (victory, defeat and their variants). Modal; when its show
// animation ends it fires the finished event, which stops the encounter, and hides itself.
class CEncounterResultAnim : public CWidget
{
public:
    CEncounterResultAnim(const std::string& fileName, const std::string& textKey,
                         const std::string& firstParticleName, const std::string& secondParticleName);

    void Init(cocos2d::Node* node) override;
    void OnShow() override;
    void OnShowAnimEnd() override;

    const std::string& GetTextKey() const { return _textKey; }
    cocos2d::ui::Text* GetTextLabel() const { return _textLabel; }
    cocos2d::ParticleSystem* GetFirstParticle() const { return _firstParticle; }
    cocos2d::ParticleSystem* GetSecondParticle() const { return _secondParticle; }

    CWidgetEvent _finishedEvent;

protected:
    std::string _firstParticleName;
    std::string _secondParticleName;
    std::string _textKey;
    cocos2d::ParticleSystem* _firstParticle;
    cocos2d::ParticleSystem* _secondParticle;
    cocos2d::ui::Text* _textLabel;
};
