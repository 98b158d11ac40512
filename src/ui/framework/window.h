// The base of every window. A window is a data context, a view and a layout; docs/ui.md shows how to write one.
#pragma once

#include "engine/ui/data_context.h"
#include "engine/ui/widget.h"
#include "ui/framework/window_id.h"

namespace Vyperon {

class WindowManager;

// How a window opens and closes is data, listed by id in window.cpp.
class UITheme_Basic : public Component {
public:
    bool IsOpen = false;

    UITheme_EWindow Window() const { return id_; }

    // An override adds its own steps around the base's. A closed window is hidden, but its object stays active.
    virtual void Open();
    virtual void Close();

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    explicit UITheme_Basic(UITheme_EWindow id) : id_(id) {}

    // Once, after AddAction, with the layout loaded.
    virtual void FirstInit() {}
    // These three are skipped by a gated window whose manager does not wait for the login.
    // Fills the window at each opening.
    virtual void OpenInit() {}
    // Subscribes to events, once.
    virtual void AddAction() {}
    // At destruction. Subscriptions end with the view anyway; this is for whatever else AddAction began.
    virtual void DeleteAction() {}

    // Fires the layout's trigger, "Open" or "Close".
    virtual void UseWindowAnim(std::string_view trigger) { layout_->SetTrigger(trigger); }
    void EnsureOpen();
    WindowManager& Manager() const { return *manager_; }

    // A component of an item that the layout marked. Throws when there is none.
    template <class T = Widget>
    T& Marked(std::string_view name) const {
        return *Handle<T>(MarkedObject(name).template Get<T>());
    }
    SceneObject& MarkedObject(std::string_view name) const;

private:
    bool PassesGate() const;
    void RunFirstInit();
    void Show(bool shown);

    UITheme_EWindow id_;
    Handle<WindowManager> manager_;
    Handle<Layout> layout_;
    bool IsUsedFirstInit = false;
    bool isWired_ = false;
};

// A view is its own context, so callers write `box.Message = text`. `Model` is the manager that holds the window.
template <class ContextType, class ManagerType = WindowManager>
class WindowView : public UITheme_Basic, public ContextType {
public:
    ContextType& Context() { return *this; }
    ManagerType& Model() const { return dynamic_cast<ManagerType&>(Manager()); }

protected:
    explicit WindowView(UITheme_EWindow id) : UITheme_Basic(id) {}
};

} // namespace Vyperon
