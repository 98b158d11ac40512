// What the shop's floors share. Each has a guide with a speech bubble; the hero and prop floors also follow the
// server's offer: a count-down to the next one, the edge at which it changes, a refresh paid with a ticket or with
// diamonds, and the question before a purchase.
#pragma once

#include "engine/core/log.h"
#include "ui/framework/helpers/skeletal_helpers.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_support.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

// Sends a command without the busy clock. A transport error reaches `fail` with the code Error.
template <class Command>
void Exchange(const Command& command, const OkAction<Command>& ok, const FailAction& fail) {
    try {
        command.Request(ok, fail);
    } catch (const TransportError& error) {
        Log::Warning("The user server did not answer: {}", error.what());
        fail(ECode::Error, error.what());
    }
}

// "Message_012", the amount and the closing fragment, as the purchase and refresh questions read.
std::string PriceQuestion(const BigInt& amount, const char* closingTerm);

// A floor with a guide, marked "Guide" in the layout, and its bubble, marked "Bubble".
template <class Context>
class GuidedWindow : public LobbyWindow<Context> {
protected:
    GuidedWindow(UITheme_EWindow id, std::vector<std::string> idleLines)
        : LobbyWindow<Context>(id), List_SkeletalDialogID(std::move(idleLines)) {}

    // The bubble takes the idle lines at each opening, and says one.
    void SetSkeletalDialogContent() {
        auto& bubble = this->template Marked<SkeletalDialogUser>("Bubble");
        bubble.List_Content = LocalizationLgg::GetTermListContent(List_SkeletalDialogID);
        bubble.Use();
    }
    // The guide plays the animation and then idles, while the bubble shows the text.
    void UseSkeletalDialog(std::string_view animation, std::string_view text) {
        this->template Marked<SkeletalCharacterUser>("Guide").Use(animation, "Idle_01");
        this->template Marked<SkeletalDialogUser>("Bubble").Use(text);
    }

    const std::vector<std::string> List_SkeletalDialogID;
};

struct ShopFloor_Context : DataContext {
    Property<CommonTheme::ERequest> RequestType{this, "RequestType"};
    Property<std::string> CountDownTime{this, "CountDownTime"};
    Property<std::string> ErrorInfo{this, "ErrorInfo"};
    Property<bool> CanRefresh{this, "CanRefresh"};
    Property<bool> CanUseDiamondRefresh{this, "CanUseDiamondRefresh"};
    Property<int> RefreshCost{this, "RefreshCost"};
    Property<float> CountDown_SliderValue{this, "CountDown_SliderValue"};
    Property<bool> IsCountDownTimeUp{this, "IsCountDownTimeUp"};
    Property<bool> IsBought{this, "IsBought"};
};

// A good on offer.
struct ShopFloor_Goods_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    Property<BigInt> Cost{this, "Cost"};
    Property<std::string> Price{this, "Price"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> NowUseAnimName{this, "NowUseAnimName", "Open"};
    Property<bool> IsBought{this, "IsBought"};
    Property<bool> IsUnSelect{this, "IsUnSelect"};
    Property<bool> IsSelecting{this, "IsSelecting"};
    Command Choose{this, "Choose"};

    virtual void Select(bool isSelecting) {
        IsSelecting = isSelecting;
        IsUnSelect = !isSelecting;
    }
    // The price and the name from the good's row.
    void SetPrice(const BigInt& cost);
};

// The count-down and the refresh edge, in the text and arithmetic that both floors use.
namespace ShopClock {

// Shown for a remaining time that makes no sense.
inline const TimeSpan kCountDownErrorTime = TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59);
inline constexpr double kCycleMinutes = 180;

// Hours, minutes and seconds, each in two digits; the days are not shown.
std::string CountDownTimeCorrection(TimeSpan span);
bool CheckCountDownTimeIsError(TimeSpan span);
// Nothing is left of the hours, minutes and seconds.
bool CheckCountDownTimeUp(TimeSpan span);
// At most a second of the hours, minutes and seconds, whatever the days: the offer is about to change.
bool CheckCountDownTimeIsRefresh(TimeSpan span);

} // namespace ShopClock

// The hero and prop floors. The derived window sends the commands and fills its cells.
template <class Context, class Cell>
class ShopFloor : public GuidedWindow<Context> {
public:
    void Close() override {
        this->CancelCalls("CountDown");
        this->CancelCalls(kRequery);
        ClearRefreshEdge();
        GuidedWindow<Context>::Close();
    }

    // The refresh button.
    void Refresh() {
        if (!this->IsOpen)
            return;
        const Account& account = Account::Current();
        this->CanUseDiamondRefresh = account.Info.Diamond_BigInt >= BigInt(*this->RefreshCost);
        if (AccountItemsExtension::IsHaveByID(account.Items, ImageConst::RefreshTicketID))
            return doRefreshUseTicket(GetText("Message_064"));
        if (!this->CanRefresh)
            return CannotRefresh();
        if (this->CanUseDiamondRefresh)
            return doRefresh(PriceQuestion(*this->RefreshCost, "Message_014"));
        UIWorld::CommonTheme()->CurrencyNotEnough(this->RefreshCost, CommonTheme::ECurrency::Diamond);
    }

protected:
    ShopFloor(UITheme_EWindow id, std::vector<std::string> idleLines, int& goodIndex, float requerySeconds)
        : GuidedWindow<Context>(id, std::move(idleLines)), goodIndex_(goodIndex), requerySeconds_(requerySeconds) {
        this->AddCommand("Refresh", this, &ShopFloor::Refresh);
    }

    virtual Collection<Cell>& Cells() = 0;
    virtual Nested<Cell>& Chosen() = 0;
    virtual void QueryShop() = 0;
    virtual void RefreshShop(bool useTicket) = 0;
    virtual void Choose(Cell& cell) = 0;
    // After the question, with the good that was chosen when it was asked.
    virtual void Purchase(const std::string& id) = 0;
    // The refresh button while the offer allows none, and no ticket is held.
    virtual void CannotRefresh() = 0;

    // Before an exchange: an empty offer and no choice.
    void StartLoading() {
        this->RequestType = CommonTheme::ERequest::Loading;
        Cells().Clear();
        Chosen() = nullptr;
    }

    // Takes the flags of an offer. At the edge the offer is asked for once more a moment later, and nothing is
    // shown until then; gives the time to count down otherwise.
    std::optional<TimeSpan> TakeOffer(const ShopOffer& offer) {
        this->CanRefresh = offer.CanRefresh;
        this->RefreshCost = offer.RefreshNeedDiamond;
        this->RequestType = CommonTheme::ERequest::OK;
        TimeSpan remain = offer.RemainTime;
        if (ShopClock::CheckCountDownTimeIsRefresh(remain)) {
            if (!IsNeedCheckCountDownTimeIsRefresh) {
                this->Model().Common_Loading().UseClock(true);
                IsNeedCheckCountDownTimeIsRefresh = true;
                this->RestartInvoke(kRequery, requerySeconds_, [this] { QueryShop(); });
                return std::nullopt;
            }
            remain = ShopClock::kCountDownErrorTime;
        }
        ClearRefreshEdge();
        return remain;
    }

    // Fills the cells from an offer of an open window, unless it is at the edge. A good without a row empties the
    // offer. Gives the time to count down, or none when nothing is to be shown.
    template <class Result, class Fill>
    std::optional<TimeSpan> FillOffer(const Result& result, Fill fill) {
        if (!this->IsOpen)
            return std::nullopt;
        const std::optional<TimeSpan> remain = TakeOffer(result);
        if (!remain)
            return std::nullopt;
        try {
            fill(result);
        } catch (const std::exception& error) {
            Log::Warning("The offer names what the tables lack: {}", error.what());
            Cells().Clear();
        }
        return remain;
    }

    // A new offer paid with a ticket or diamonds; none when the exchange failed.
    template <class Query>
    std::optional<typename Query::Result> SendRefresh(bool useTicket, const FailAction& fail) {
        StartLoading();
        Query refresh;
        refresh.Refresh = EQueryString::Refresh;
        refresh.UseTicket = useTicket;
        refresh.RefreshTicketID = ImageConst::RefreshTicketID;
        std::optional<typename Query::Result> offer;
        Exchange(
            refresh, [&](const typename Query::Result& result) { offer = result; }, fail);
        // The account holds the new balance once the command has returned.
        if (offer)
            World::GameSystemEvents()->fireDiamondChange();
        return offer;
    }

    // A failed exchange leaves no clock behind.
    void ClearRefreshEdge() {
        if (std::exchange(IsNeedCheckCountDownTimeIsRefresh, false) || this->Model().Common_Loading().IsShowClock)
            this->Model().Common_Loading().UseClock(false);
    }

    // Chooses the remembered cell, or the last one of a shorter offer, and starts the count-down.
    void ShowOffer(TimeSpan remain) {
        goodIndex_ = std::clamp(goodIndex_, 0, Cells().Count() - 1);
        Choose(Cells()[goodIndex_]);
        UseCountDown(remain);
    }

    // The position of a chosen cell, for the next opening.
    void Remember(const Cell& cell) {
        for (int i = 0; i < Cells().Count(); ++i)
            if (&Cells()[i] == &cell)
                goodIndex_ = i;
    }
    void SetChosen(Cell& cell) {
        for (const auto& row : Cells().Rows())
            if (row.get() == &cell)
                Chosen() = std::static_pointer_cast<Cell>(row);
    }
    Cell* FindCell(const std::string& id) {
        for (Cell& cell : Cells())
            if (*cell.ID == id)
                return &cell;
        return nullptr;
    }

    // The buy button: the question names the good that is chosen now, and a new offer cannot change it.
    void AskToBuy() {
        const Cell* cell = Chosen().Get();
        if (!this->IsOpen || !cell)
            return;
        if (Account::Current().Info.Diamond_BigInt < *cell->Cost)
            return UIWorld::CommonTheme()->CurrencyNotEnough(CommonTheme::ECurrency::Diamond);
        CommonTheme::AskWindow(PriceQuestion(cell->Cost, "Message_013"),
                               [self = Handle<ShopFloor>(this), id = *cell->ID] {
                                   if (self)
                                       self->Purchase(id);
                               });
    }

    void UseCountDown(TimeSpan remain) {
        if (ShopClock::CheckCountDownTimeIsError(remain))
            remain = ShopClock::kCountDownErrorTime;
        NowCountDownTime = remain;
        this->CountDownTime = ShopClock::CountDownTimeCorrection(remain);
        this->IsCountDownTimeUp = false;
        this->CancelCalls("CountDown");
        this->CallRepeating("CountDown", 1, 1, [this] { CountDown(); });
    }

private:
    static constexpr const char* kRequery = "QueryShop";

    void CountDown() {
        if (ShopClock::CheckCountDownTimeUp(NowCountDownTime)) {
            this->CancelCalls("CountDown");
            this->IsCountDownTimeUp = true;
            return QueryShop();
        }
        NowCountDownTime = NowCountDownTime - TimeSpan::FromSeconds(1);
        this->CountDownTime = ShopClock::CountDownTimeCorrection(NowCountDownTime);
        this->CountDown_SliderValue =
            static_cast<float>(1 - NowCountDownTime.TotalMinutes() / ShopClock::kCycleMinutes);
    }

    void doRefresh(const std::string& message) {
        Common_ShowMessage& box = this->Model().Common_ShowMessage();
        box.Open();
        box.ButtonType = Common_ShowMessage::EButtonType::TwoButton;
        box.SetMessage(message);
        box.ButtonLeftName = GetText("CommonTheme_003");
        box.ButtonRightName = GetText("Message_056");
        box.ActionConfrim_ButtonRight = [self = Handle<ShopFloor>(this)] {
            if (self)
                self->RefreshShop(false);
        };
    }

    // The box closes before the refresh, so that a message of the refresh stays.
    void doRefreshUseTicket(const std::string& message) {
        using EImage = Common_ShowMessage::EImageButtonType;
        Common_ShowMessage& box = this->Model().Common_ShowMessage();
        box.Open();
        box.ButtonType = Common_ShowMessage::EButtonType::TwoImageButtonAndExit;
        box.SetMessage(message);
        box.UseConfrimCloseWindow = false;
        box.ImageButtonType01 = EImage::UseRefreshTicket;
        box.ImageButtonType02 = EImage::UseDiamond;
        box.ButtonLeftName = "1";
        box.ButtonRightName = CommonTheme::DigitalComma(*this->RefreshCost);
        const Handle<ShopFloor> self(this);
        box.ActionConfrim_ButtonLeft = [self, &box] {
            box.Close();
            if (self)
                self->RefreshShop(true);
        };
        box.ActionConfrim_ButtonRight = [self, &box] {
            if (!self)
                return box.Close();
            if (self->CanUseDiamondRefresh) {
                box.Close();
                return self->RefreshShop(false);
            }
            box.UseConfrimCloseWindow = true;
            UIWorld::CommonTheme()->CurrencyNotEnough(self->RefreshCost, CommonTheme::ECurrency::Diamond);
        };
    }

    int& goodIndex_;
    const float requerySeconds_;
    TimeSpan NowCountDownTime;
    bool IsNeedCheckCountDownTimeIsRefresh = false;
};

} // namespace Vyperon
