// Plays many tweens at once from data, with an optional loop and timer. A new play starts beside a running one.
#pragma once

#include "engine/math/curve.h"
#include "engine/ui/data_context.h"
#include "engine/ui/event_list.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Holds lists of tween data, one list for each kind of change, and the state needed to play them.
// The data types build on Timing, and those that move, turn or scale an object add the targets of
// Placed. PlayTween reads the lists, while OnFrame uses the private state and the running fields
// of each text to advance counts, repeat the play and fire the timer. Those running fields are
// left out of the field lists, as each play sets them afresh.
class J_Canvas_Tween final : public Component, public DataContext {
public:
    // Seconds. A curve without keys is a straight line.
    struct Timing {
        // ShowTime does not include the delay: 0.5 and 2 end 2.5 seconds after the play.
        float DelayTime = 0, ShowTime = 0;
        Vyperon::Curve Curve = Curve::Linear();
        VY_FIELDS(DelayTime, ShowTime, Curve)
    };
    // Either or both. A move takes the first by its anchored position and the second by its world position.
    struct Placed : Timing {
        Handle<Widget> RectTarget;
        Handle<SceneObject> PlainTarget;
        VY_FIELDS_WITH_BASE(Timing, RectTarget, PlainTarget)

        std::vector<SceneObject*> Targets() const;
    };
    struct TweenMoveData : Placed {
        bool IsStartPos = false;
        // For RectTarget only x and y count; PlainTarget uses z as well.
        Vec3 StartPos, MovePosXY;
        VY_FIELDS_WITH_BASE(Placed, IsStartPos, StartPos, MovePosXY)
    };
    struct TweenSizeData : Placed {
        bool IsStartSize = false;
        // Scale factors, not pixels.
        Vec3 StartSize, SizePos;
        VY_FIELDS_WITH_BASE(Placed, IsStartSize, StartSize, SizePos)
    };
    struct TweenRotationData : Placed {
        bool IsStartRotation = false;
        Vec3 StartRotation, RotationPos;
        VY_FIELDS_WITH_BASE(Placed, IsStartRotation, StartRotation, RotationPos)
    };
    struct TweenColorData : Timing {
        bool IsStartColor = false;
        Color StartColor, EndColor;
        Handle<Graphic> Image;
        VY_FIELDS_WITH_BASE(Timing, IsStartColor, StartColor, EndColor, Image)
    };
    struct TweenAlphaData : Timing {
        bool IsStartAlpha = false;
        float StartAlpha = 0, EndAlpha = 0;
        Handle<CanvasGroup> GroupTarget;
        VY_FIELDS_WITH_BASE(Timing, IsStartAlpha, StartAlpha, EndAlpha, GroupTarget)
    };
    struct TweenSliderData : Timing {
        bool IsStartValue = false;
        float StartValue = 0, EndValue = 0;
        Handle<SliderWidget> Slider;
        VY_FIELDS_WITH_BASE(Timing, IsStartValue, StartValue, EndValue, Slider)
    };
    // A number that counts between two texts.
    struct TweenTextData : Timing {
        // Does not decide where the count begins, which is StartValue in either case.
        bool IsStartValue = false;
        int StartValue = 0, EndValue = 0;
        std::string StartString, EndString;
        Handle<TextWidget> Text;
        VY_FIELDS_WITH_BASE(Timing, IsStartValue, StartValue, EndValue, StartString, EndString, Text)

        int ValueN = 0;
        bool IsPlay = false;
        double EndTime = 0;
    };

    bool IsPlayWhenEnabled = true;
    bool IsLoop = false;
    // Seconds from one repeat to the next, whatever the tweens inside last. At 0 a loop plays
    // again on each frame.
    float LoopTime = 0;
    std::vector<TweenMoveData> TweenMoveDatas;
    std::vector<TweenSizeData> TweenSizeDatas;
    std::vector<TweenRotationData> TweenRotationDatas;
    std::vector<TweenColorData> TweenColorDatas;
    std::vector<TweenAlphaData> TweenAlphaDatas;
    std::vector<TweenSliderData> TweenSliderDatas;
    std::vector<TweenTextData> TweenTextDatas;
    bool IsUseTimerEvent = false;
    // Seconds from the call of PlayTween, not from the end of its tweens.
    float TimerEvent_Time = 0;
    EventList TimerEvent;
    VY_FIELDS(IsPlayWhenEnabled, IsLoop, LoopTime, TweenMoveDatas, TweenSizeDatas, TweenRotationDatas, TweenColorDatas,
              TweenAlphaDatas, TweenSliderDatas, TweenTextDatas, IsUseTimerEvent, TimerEvent_Time, TimerEvent)

    // Raised right after TimerEvent, for code.
    Event<> OnTimer;

    // The command is found by this string, so it has to stay the same if the method is renamed.
    J_Canvas_Tween() { AddCommand("PlayTween", this, &J_Canvas_Tween::PlayTween); }

    void PlayTween();

    void OnEnabled() override;
    void OnFrame() override;

private:
    void PlayPlacements();
    void PlayValues();
    void PlayTexts();
    bool HasTarget(const Tracked* target) const;

    // Set by the first play; until then OnFrame does nothing, loop and timer included.
    bool IsPlay = false;
    // Only OnFrame moves this, so a play started by hand does not shift the rhythm of the loop.
    double LoopTimeN = 0;
    // Empty while no timer is pending.
    std::optional<double> TimerEvent_TimeN;
};

} // namespace Vyperon
