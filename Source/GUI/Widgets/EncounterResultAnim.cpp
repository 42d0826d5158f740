/*
 * Plays the popup that closes a fight: Init binds two particle effects and fills the label with
 * the localized text, OnShow starts the effects, and the end of the show animation raises the
 * finished event. The constructor only stores the node names and the text key, because the nodes
 * can be looked up only once Init has the layout's node.
 */
#include "GUI/Widgets/EncounterResultAnim.h"

#include "Localization/LocalizationSystem.h"
#include "Scene/ParticleSystem.h"
#include "UI/Text.h"

CEncounterResultAnim::CEncounterResultAnim(const std::string& fileName, const std::string& textKey,
                                           const std::string& firstParticleName,
                                           const std::string& secondParticleName)
    : CWidget(fileName, true)
    , _firstParticleName(firstParticleName)
    , _secondParticleName(secondParticleName)
    , _textKey(textKey)
    , _firstParticle(nullptr)
    , _secondParticle(nullptr)
    , _textLabel(nullptr)
{
}

void CEncounterResultAnim::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _firstParticle = dynamic_cast<cocos2d::ParticleSystem*>(GetChildByName(_firstParticleName));
    _secondParticle = dynamic_cast<cocos2d::ParticleSystem*>(GetChildByName(_secondParticleName));
    _textLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    if (_textLabel != nullptr)
        _textLabel->setString(CLocalizationSystem::GetInstance()->Get(_textKey.c_str()));
}

void CEncounterResultAnim::OnShow()
{
    CWidget::OnShow();
    // Either effect is null when the layout has no particle node under that name.
    for (cocos2d::ParticleSystem* particle : {_firstParticle, _secondParticle})
        if (particle != nullptr)
            particle->start();
}

void CEncounterResultAnim::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    // The listener stops the fight, which hides the combat screen; the popup then closes too.
    _finishedEvent.Trigger(this);
    Hide();
}
