/*
 * Builds one paused timeline when the component wakes, which Play restarts from the top. OnWake
 * switches each ring off and wraps it in a Track, whose chained calls insert callbacks and tweens
 * into that shared timeline. As the same timeline serves every play, what one play changes has to
 * be put back by the next.
 */
#include "menus/hud/CirclesAnimation.h"

namespace Brimo {
namespace {

using Property = void (*)(Image&, float);

void Alpha(Image& ring, float value) {
    ring.color.a = value;
}

void Fill(Image& ring, float value) {
    ring.fillAmount = value;
}

void Rotation(Image& ring, float degrees) {
    ring.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void ScaleY(Image& ring, float value) {
    ring.GetTransform().SetLocalScale({1.0f, value, 1.0f});
}

/// Turns half as far as it fills, the other way when mirrored.
void TurningFill(Image& ring, float value) {
    // With the scale at -1 and a value of 0.5, the ring is half filled and turned by -90 degrees.
    // The scale is read on each call, so ScaleY has to be set beforehand.
    Fill(ring, value);
    Rotation(ring, ring.GetTransform().GetLocalScale().y * value * 180.0f);
}

/// Writes one ring's part into the timeline. Times are fractions of the whole.
struct Track {
    Tween timeline;
    float duration;
    Ref<Image> ring;

    Track& Show(std::initializer_list<float> times) { return Switch(times, true); }
    Track& Hide(std::initializer_list<float> times) { return Switch(times, false); }

    Track& Switch(std::initializer_list<float> times, bool isShown) {
        for (const float time : times)
            timeline.InsertCallback(time * duration,
                                    [image = ring, isShown] { image->GetGameObject().SetActive(isShown); });
        return *this;
    }

    Track& Set(float time, Property property, float value) {
        // The ring is copied into the callback because the Track is a temporary, gone before the
        // timeline plays.
        timeline.InsertCallback(time * duration, [=, image = ring] { property(*image, value); });
        return *this;
    }

    Track& Move(float start, float end, Property property, float from, float to, Ease ease = Ease::Linear) {
        const auto apply = [property, image = ring](float value) { property(*image, value); };
        // With a duration of 2, a move from 0.5 to 0.85 starts at 1 second and lasts 0.7.
        timeline.Insert(start * duration,
                        Tween::FromTo(ring, TweenClock::Unscaled, from, to, (end - start) * duration, apply)
                            .SetEase(ease));
        return *this;
    }
};

}  // namespace

void CirclesAnimation::OnWake() {
    // Auto-kill is off so that the finished timeline can be restarted. The interval gives it its
    // full length.
    tween = Tween::Sequence(this, TweenClock::Unscaled).SetAutoKill(false).AppendInterval(duration).Pause();
    const auto track = [this](const Ref<Image>& ring) {
        ring->GetGameObject().SetActive(false);
        return Track{tween, duration, ring};
    };

    track(circleOutterSlim0)
        .Show({0.0f})
        .Hide({0.99f})
        .Set(0.0f, ScaleY, -1.0f)
        .Set(0.0f, Alpha, 1.0f)
        .Move(0.0f, 0.35f, TurningFill, 1.0f, 0.0f)
        .Set(0.5f, ScaleY, 1.0f)
        .Move(0.5f, 0.85f, TurningFill, 0.0f, 1.0f)
        .Move(0.85f, 0.95f, Alpha, 1.0f, 0.0f);
    track(circleOutterBig)
        .Show({0.0f})
        .Hide({0.6f})
        .Set(0.0f, Alpha, 0.0f)
        .Move(0.2f, 0.4f, Alpha, 0.0f, 0.5f)
        .Set(0.45f, Alpha, 0.0f)
        .Set(0.5f, Alpha, 0.5f)
        .Set(0.55f, Alpha, 0.0f);
    // Each turn starts at the angle where the last one stopped, so the ring rests in between
    // without a jump.
    track(circleOutterSlim1)
        .Show({0.15f})
        .Hide({0.0f, 0.99f})
        .Move(0.15f, 0.35f, Rotation, -270.0f, -540.0f)
        .Move(0.5f, 0.7f, Rotation, -540.0f, -720.0f)
        .Move(0.8f, 1.0f, Rotation, -720.0f, -810.0f);
    // Flashes three times, from 0.05, 0.12 and 0.16, before it stays on from 0.2 to 0.85.
    track(circleInnerBig1)
        .Show({0.05f, 0.12f, 0.16f, 0.2f})
        .Hide({0.0f, 0.1f, 0.14f, 0.18f, 0.85f})
        .Set(0.0f, Rotation, 90.0f)
        .Move(0.05f, 0.55f, Fill, 0.0f, 0.2f, Ease::OutSine)
        .Move(0.25f, 0.55f, Rotation, 90.0f, 70.0f, Ease::OutSine)
        .Move(0.55f, 0.85f, Fill, 0.2f, 0.0f, Ease::InQuad)
        .Move(0.55f, 0.85f, Rotation, 70.0f, 40.0f, Ease::InQuad);
    track(circleInnerBig2)
        .Show({0.25f})
        .Hide({0.0f, 0.55f})
        .Set(0.0f, Rotation, 0.0f)
        .Move(0.25f, 0.55f, Rotation, 0.0f, -90.0f, Ease::OutQuad);
    // Both appear at 0.55, just as circleInnerBig2 goes. The fill is put back to an eighth at 0,
    // since the last play drained it.
    for (const Ref<Image>& arc : {circleInnerBig3, circleInnerBig4}) {
        track(arc)
            .Show({0.55f})
            .Hide({0.0f, 0.85f})
            .Set(0.0f, Fill, 0.125f)
            .Move(0.55f, 0.85f, Fill, 0.125f, 0.0f, Ease::InSine);
    }
    // Starts turning at 0.05 while hidden, so it is at 15 degrees when it shows at 0.1. Alpha is
    // set again there because the last play faded it to 0.
    track(circleInner)
        .Show({0.1f, 0.38f, 0.44f, 0.5f})
        .Hide({0.0f, 0.35f, 0.41f, 0.47f, 0.9f})
        .Move(0.05f, 0.35f, Rotation, 0.0f, 90.0f)
        .Set(0.1f, Alpha, 0.4f)
        .Move(0.5f, 0.9f, Rotation, 90.0f, 270.0f)
        .Move(0.5f, 0.9f, Alpha, 0.4f, 0.0f, Ease::InSine);
}

}  // namespace Brimo
