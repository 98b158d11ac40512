/*
 * Play sets the end time and shows the trail and the mark; OnFrame then keeps them on the moving
 * objects until Time::Now() reaches MarkTimeN, when it hides both and empties the trail.
 */
#include "render/mark_target.h"

#include "engine/scene/time.h"

namespace Vyperon {

void MarkTarget::OnStart() {
    Show(false);
}

void MarkTarget::Play() {
    IsTest = false;
    IsPlayIng = true;
    MarkTimeN = Time::Now() + MarkTime;
    offset_ = 0;
    Show(true);
    if (Trail && SourceTarget && Target)
        Trail->points = {SourceTarget->Position(), Target->Position()};
}

void MarkTarget::OnFrame() {
    // Play clears IsTest, so the flag starts the mark once; left set, it would push the end time
    // on each frame and the mark would never end.
    if (IsTest)
        Play();
    if (!IsPlayIng)
        return;
    if (FXOBJ && Target)
        FXOBJ->SetPosition(Target->Position());
    if (Trail && Trail->points.size() >= 2 && SourceTarget && Target) {
        Trail->points[0] = SourceTarget->Position();
        Trail->points[1] = Target->Position();
    }
    if (Time::Now() >= MarkTimeN) {
        IsPlayIng = false;
        Show(false);
        if (Trail)
            Trail->points.clear();
    }
    offset_ -= ScrollSpeed * Time::Delta();
    if (Trail && Trail->material)
        Trail->OwnMaterial().SetTextureOffset({offset_, 0});
}

void MarkTarget::Show(bool isShown) {
    if (FXOBJ)
        FXOBJ->SetActive(isShown);
    if (Trail)
        Trail->SetEnabled(isShown);
}

} // namespace Vyperon
