// Shows what the player has just received. A caller clears and fills ItemReward, then opens the popup.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Common_Reward_Reward_ItemContext : DataContext {
    Property<std::string> Name{this, "Name"};
    Property<std::string> Icon{this, "Icon"};
    // As shown, such as "x200".
    Property<std::string> Amount{this, "Amount"};
};

struct Common_Reward_Context : DataContext {
    VY_NESTED_ENUM(EMessageType, int, Null, Reward, Purchase);

    Property<EMessageType> MessageType{this, "MessageType", EMessageType::Reward};
    Collection<Common_Reward_Reward_ItemContext> ItemReward{this, "ItemReward"};
};

class Common_Reward final : public WindowView<Common_Reward_Context> {
public:
    // Run by the next confirm, once.
    Action ConfirmAction;

    Common_Reward();

    void AddReward(std::string name, std::string icon, std::string amount);
    void Confirm();
    // The headline returns to Reward a little later, unless it is written in the meantime.
    void Close() override;

private:
    void FirstInit() override;
    void resetType() { MessageType = EMessageType::Reward; }
};

} // namespace Vyperon
