#pragma once

class CWidget;

// One listener of a widget event. Events own their callbacks and delete them
// through this base, hence the virtual destructor.
class IWidgetCallback
{
public:
    virtual void Execute(CWidget* widget) = 0;
    virtual ~IWidgetCallback() = default;
};

// Calls a member of the target with the widget that fired.
template <class T, void (T::*M)(CWidget*)>
class CWidgetCallback : public IWidgetCallback
{
public:
    explicit CWidgetCallback(T* target)
        : _target(target)
    {
    }

    void Execute(CWidget* widget) override { (_target->*M)(widget); }

    T* GetTarget() const { return _target; }

private:
    T* _target;
};

// Calls a member of the target without arguments; a virtual member dispatches
// virtually, so <CWidget, &CWidget::Hide> hides whatever widget it targets.
template <class T, void (T::*M)()>
class CWidgetDefaultCallback : public IWidgetCallback
{
public:
    explicit CWidgetDefaultCallback(T* target)
        : _target(target)
    {
    }

    void Execute(CWidget*) override { (_target->*M)(); }

    T* GetTarget() const { return _target; }

private:
    T* _target;
};
