#include "Support/WidgetsFixture.h"

#include <algorithm>

namespace {

// A callback that logs its tag and may act on its event while the event runs.
struct SLogged : IWidgetCallback
{
    SLogged(std::vector<int>& log, int tag, int& deaths)
        : _log(log)
        , _tag(tag)
        , _deaths(deaths)
    {
    }
    ~SLogged() override { ++_deaths; }
    void Execute(CWidget*) override
    {
        _log.push_back(_tag);
        if (_action)
            _action();
    }

    std::vector<int>& _log;
    int _tag;
    int& _deaths;
    std::function<void()> _action;
};

class WidgetEventTest : public ::testing::Test
{
protected:
    SLogged* Make(int tag) { return new SLogged(_log, tag, _deaths); }

    std::vector<int> _log;
    int _deaths = 0;
};

TEST_F(WidgetEventTest, TriggerRereadsTheListAtEveryStep)
{
    CWidgetEvent event;
    SLogged* first = Make(1);
    SLogged* second = Make(2);
    SLogged* third = Make(3);
    event += first;
    event += second;
    event += third;

    // The first removes itself: the second moves into its place and misses this walk.
    first->_action = [&] {
        event -= first;
        // Appended during the walk: called in the same walk.
        event += Make(4);
    };
    event(nullptr);
    EXPECT_EQ(_log, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(_deaths, 0);  // removal hands ownership back

    _log.clear();
    event.Trigger(nullptr);
    EXPECT_EQ(_log, (std::vector<int>{2, 3, 4}));
    delete first;
    event.Clear();
    EXPECT_EQ(_deaths, 4);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(WidgetEventTest, OwnershipAcrossCopiedListsAndDuplicates)
{
    SLogged* shared = Make(1);
    {
        CWidgetEvent event;
        event.RegisterCallback(shared);
        event.RegisterCallback(shared);  // the same pointer twice
        event.Trigger(nullptr);
        EXPECT_EQ(_log, (std::vector<int>{1, 1}));
        event.UnregisterCallback(shared);  // only the first entry
        EXPECT_EQ(event.GetCallbacks().size(), 1u);

        // SetCallbacks copies pointers and deletes nothing.
        CWidgetEvent other;
        other.SetCallbacks(event.GetCallbacks());
        event.SetCallbacks({});
        EXPECT_EQ(_deaths, 0);
        other.RegisterCallback(shared);
    }
    EXPECT_EQ(_deaths, 1);  // the event that held it twice deleted it once
}

TEST_F(WidgetEventTest, DefaultCallbackDispatchesVirtually)
{
    struct SCloser : CWidget
    {
        SCloser()
            : CWidget("", false)
        {
        }
        void Hide() override { ++hides; }
        int hides = 0;
    } closer;
    CWidgetEvent event;
    event += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(&closer);
    event(nullptr);
    EXPECT_EQ(closer.hides, 1);
}

} // namespace
