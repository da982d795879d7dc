/*
 * Tests the carousel's dragging, stepping and jumping by where its items end up. Fill prepares it
 * with or without ends, Drag plays a whole gesture, and time is then run so that it can settle.
 */
#include "menus/spheres/Carousel.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

/// Five items of 450 in a carousel of 1000.
class CarouselTest : public EngineTest {
protected:
    void Fill(bool isCircular) {
        carousel.isCircular = isCircular;
        RectTransform::Of(carousel).SetWidth(1000.0f);
        std::vector<Ref<CarouselItem>> items;
        for (int i = 0; i < 5; ++i)
            items.push_back(GameObject::Create<RectTransform>("Item").AddComponent<CarouselItem>());
        carousel.SetItems(items);
        carousel.SetIndex(0, true);
    }

    // The distance is spread over 100 equal moves to the right, as a finger would deliver it.
    void Drag(float distance) {
        PointerEvent step;
        step.delta.x = distance / 100.0f;
        carousel.OnBeginDrag(step);
        for (int i = 0; i < 100; ++i) carousel.OnDrag(step);
        carousel.OnEndDrag(step);
    }
    // An item in the middle of the carousel has the offset 0, as half of 1000 is taken off.
    float OffsetOf(int index) const { return carousel.GetItem(index).GetPositionX() - 500.0f; }

    Carousel& carousel = GameObject::Create<RectTransform>("Carousel").AddComponent<Carousel>();
};

TEST_F(CarouselTest, WrapsRoundAndItemsKeepTheirIndices) {
    Fill(true);
    // Seven items to the right lead from 0 to -7, which wraps to 3 among five. The extra 100 is
    // under half an item, so it does not change the choice.
    Drag(7 * 450.0f + 100.0f);
    EXPECT_EQ(carousel.GetIndex(), 3);
    // Two steps go from 3 over 4 to 0. Item 4 must then stand directly to the left of item 0.
    carousel.GoRight();
    carousel.GoRight();
    RunSeconds(3.0);
    EXPECT_EQ(carousel.GetIndex(), 0);
    EXPECT_NEAR(OffsetOf(0), 0.0f, 0.1f);
    EXPECT_NEAR(OffsetOf(4), -450.0f, 0.1f);
}

TEST_F(CarouselTest, OneWithEndsStopsAQuarterWidthBeyondThem) {
    Fill(false);
    // At the first item a step to the left has nowhere to go.
    carousel.GoLeft();
    Drag(3000.0f);
    // However far the drag, it stops 1000 / 4 = 250 beyond the end, and the carousel glides back
    // once released.
    EXPECT_NEAR(OffsetOf(0), 250.0f, 1.0f);
    RunSeconds(3.0);
    EXPECT_EQ(carousel.GetIndex(), 0);
    EXPECT_NEAR(OffsetOf(0), 0.0f, 0.1f);
}

TEST_F(CarouselTest, AJumpDropsAnUnfinishedGlide) {
    Fill(false);
    carousel.SetIndex(2, false);
    RunFrames(3);
    carousel.SetIndex(1, true);
    // A second is enough for the old glide towards item 2 to show, if it were still running.
    RunSeconds(1.0);
    EXPECT_NEAR(OffsetOf(1), 0.0f, 0.01f);
}

}  // namespace

}  // namespace Brimo
