#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

class CExplorationLogWidget;
class CLocationButton;
class CMainScene;
class CPlace;
class CPlayer;
class CPlot;

// The exploration screen: a header line of the exploration log and the
// buttons of the player's next two destinations (A and B), or the special
// button alone when the story offers one special place. A press on A or B
// hands the choice to the game flow through the game queue; a press on the
// special button travels at once.
class CExplorationWidget : public CWidget
{
public:
    // Indexes of SetLocation.
    static constexpr unsigned int BUTTON_A = 0;
    static constexpr unsigned int BUTTON_B = 1;
    static constexpr unsigned int BUTTON_SPECIAL = 2;

    CExplorationWidget();
    ~CExplorationWidget() override;

    void Show() override;
    void RegisterChildren() override;
    void OnHide() override;
    void OnHideAnimEnd() override;

    // Added virtual operations, in this order.
    virtual void InitMainScene(CMainScene* scene);
    virtual void SetPlayer(CPlayer* player);
    virtual void SetPlot(CPlot* plot);

    // Puts a destination on button A (0), B (1) or the special button (2).
    void SetLocation(CPlace* place, unsigned int index);
    // The header text, shown as given.
    void SetHeader(const std::string& text);
    void SetLogTextKey(const std::string& key, const std::string& parameterKey);
    // The header of a text key, naming in it the place of a name key (none when it is empty).
    void SetHeaderByKey(const std::string& key, const std::string& parameterKey);
    const std::string& GetLogTextKey() const { return _headerKey; }
    const std::string& GetLogTextParameterKey() const { return _headerParameterKey; }

    // The screen with the header only.
    void ShowHeader(const std::string& text);
    // The screen with the special button alone; the game flow holds the game queue until it is pressed.
    void ShowSpecial(CPlace* place, const std::string& textKey);

    void ShowLocationButtons();
    void ShowSpecialLocationButton();
    void HideLocationButtons();

    // Set by the game flow when it hides the screen with the game queue locked: the end of the
    // hide animation then releases that lock.
    void SetAnimating(bool animating) { _animating = animating; }
    bool IsAnimating() const { return _animating; }

    CExplorationLogWidget* GetHeader() const { return _header; }
    CLocationButton* GetAButton() const { return _buttonA; }
    CLocationButton* GetBButton() const { return _buttonB; }
    CLocationButton* GetCButton() const { return _specialButton; }
    CPlace* GetSpecialPlace() const { return _specialPlace; }

    // Touched handlers of A and B, and of the special button.
    void OnLocation(CWidget* widget);
    void OnSpecialLocation();

    static const char* const LAYOUT_FILE;

protected:
    // The story's answer to a destination button: true when it takes the step over. Virtual so
    // that a test can stand in for the story.
    virtual bool PlotOnLocationButtonClicked(CPlace* destination);
    // The scene's log frame in its exploration layout; nothing without a scene.
    void ShowLogFrameAsExploration();

    bool _animating;
    CPlayer* _player;
    CPlot* _plot;
    CMainScene* _mainScene;
    CPlace* _specialPlace;
    CLocationButton* _buttonA;
    CLocationButton* _buttonB;
    CLocationButton* _specialButton;
    std::string _headerKey;
    std::string _headerParameterKey;
    CExplorationLogWidget* _header;
};
