// What the lobby's windows share: the game server's lobby client, its price tags, and the way to other features.
#pragma once

#include "foundation/text/term_store.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/lobby_scene.h"

namespace Vyperon {

namespace Server {
class Lobby;
}

using LocalizationLgg::GetText;

inline constexpr int kPriceTagCount = 5;
inline constexpr int kRoomCapacity = 20;

Server::Lobby& LobbyClient();
// The ascending entry prices of a kind of room, as last listed.
std::vector<int> PriceTags(UIWorld::EJoinRoomType type);
// Nothing when the server lists fewer prices.
std::optional<int> PriceTag(UIWorld::EJoinRoomType type, int index);

void UseBusyClock(bool isUse);
// Nothing for a record without a skin.
inline std::string FaceOf(const std::string& skinID) {
    return skinID.empty() ? "" : skinID + "_f";
}

// Opens a lobby window, or tells the player that this version lacks it.
void OpenFeature(UITheme_EWindow window);
void ShowComingSoon();

// Highlights the tag at the index in place of the one before, and gives it.
template <class Tag>
Tag& ChooseTag(Nested<Tag>& chosen, const Collection<Tag>& tags, int index) {
    if (Tag* previous = chosen.Get())
        previous->IsUsing = false;
    chosen = tags.Share(index);
    chosen->IsUsing = true;
    return *chosen.Get();
}

// A lobby window with the command Exit.
template <class Context>
class LobbyDialog : public LobbyWindow<Context> {
public:
    void Exit() {
        if (this->IsOpen)
            this->Close();
    }

protected:
    explicit LobbyDialog(UITheme_EWindow id) : LobbyWindow<Context>(id) {
        this->AddCommand("Exit", this, &LobbyDialog::Exit);
    }
};

// A dialog that stays above all others while it is open.
template <class Context>
class FrontDialog : public LobbyDialog<Context> {
public:
    void Open() override {
        if (!this->IsOpen)
            this->Model().SetLastSibling(this->Window());
        LobbyDialog<Context>::Open();
    }
    void Close() override {
        if (!this->IsOpen)
            return;
        LobbyDialog<Context>::Close();
        this->Model().RecoveryDefaultSibling(this->Window());
    }

protected:
    using LobbyDialog<Context>::LobbyDialog;
};

} // namespace Vyperon
