// The tutorial: chains of tips over the real screens, where a tap on a tip performs the step that it points at.
// In the training room it only offers the way back to the lobby.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Common_Teach_Context : DataContext {
    VY_NESTED_ENUM(ESkipType, int, Close, BackLobby);

    Property<ESkipType> SkipType{this, "SkipType"};
    Property<bool> CanUseSkip{this, "CanUseSkip"};
};

class Common_Teach final : public WindowView<Common_Teach_Context> {
public:
    enum class TeachGroup { Lobby01 };

    std::string NowUseTipName;
    TeachGroup NowUseTeachGroup = TeachGroup::Lobby01;
    // Run by the skip-to-lobby button, once.
    Action ActionConfrim;
    bool IsUseMoveToLobby = true;

    Common_Teach();

    void ShowTip(std::string_view tipName);
    void NextTip();
    void Skip();
    void UseSkipToLobby(bool isUseMoveToLobby);
    void SkipToLobby();

    // Mark all chains of the group as still to be shown, and as done.
    static void OpenTeach(TeachGroup teachGroup) { SetTeachFlags(teachGroup, "true"); }
    static void SkipTeach(TeachGroup teachGroup) { SetTeachFlags(teachGroup, ""); }

    // A step whose window is not in the scene is skipped.
    static void ExecuteTip(std::string_view tipName);
    // Empty at the end of a chain.
    static std::string GetNextTipName(std::string_view tipName);
    // The object of the current tip, or null.
    SceneObject* Tip() const { return GetChild(MarkedObject("Tips"), NowUseTipName); }

private:
    static void SetTeachFlags(TeachGroup teachGroup, const std::string& value);
    static SceneObject* GetChild(SceneObject& target, std::string_view childName);
    void ResetAllTip();
    void UpdateCanUseSkip(std::string_view tipName);
};

} // namespace Vyperon
