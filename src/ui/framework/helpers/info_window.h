// The floating box that explains an icon or a value, and the buttons that ask for it.
#pragma once

#include "engine/ui/widgets.h"

namespace Vyperon {

// Opens away from the edges nearest to the finger. The next press anywhere closes it.
class UIInfoWindow final : public Component {
public:
    static inline Handle<UIInfoWindow> Inst;

    // The text, on the box that is shown and hidden.
    Handle<TextWidget> Text_Context;
    VY_FIELDS(Text_Context)

    bool IsUsing = false;

    // Closes the box instead when it is shown. The text may hold markup.
    void Show(const SceneObject& requester, std::string_view context);
    void Hide();

    void OnCreated() override;
    void OnFrame() override;

private:
    long shownInFrame_ = 0;
    // The finger that closed the box is still down; its click must not open the box again.
    bool isClosingPress_ = false;
};

// Beside a button: shows Context in the info box.
class UIInfoWindowUser : public Component {
public:
    std::string Context;
    VY_FIELDS(Context)

    void OnCreated() override;

protected:
    virtual std::string Text() const { return Context; }
};

// Shows a bold title and a text, both terms.
class UIInfoWindowTermUser final : public UIInfoWindowUser {
public:
    std::string ID_Title, ID_Context;
    VY_FIELDS(ID_Title, ID_Context)

private:
    std::string Text() const override;
};

} // namespace Vyperon
