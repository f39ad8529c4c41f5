/*
 * Checks how a quad list splits what is added into batches and how Regroup merges them again. Each
 * test fills a list with panels and rectangles, calls Regroup and compares the batches with the
 * order that should come out. The batch counts asserted before Regroup show that there was
 * something to merge. Merging may change the drawing order of quads that lie apart, but not of
 * quads that overlap.
 */
#include "engine/render/QuadList.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A rounded panel and a plain rectangle draw in different batches.
constexpr PanelStyle Rounded{.radius = 8};

// Compared member by member with exact floats, which holds because the edges in these tests are
// small whole numbers.
struct Shown {
    QuadKind kind;
    float x;

    bool operator==(const Shown&) const = default;
};

/// Each batch's kind and the left edges of its quads, in drawing order.
std::vector<std::vector<Shown>> DrawingOrder(const QuadList& list) {
    std::vector<std::vector<Shown>> order;
    for (const QuadBatch& batch : list.Batches()) {
        auto& shown = order.emplace_back();
        // A batch is a run of neighbouring quads, given as a first index and a count into the
        // list's shared array.
        for (std::size_t index = batch.first; index < batch.first + batch.count; ++index) {
            const Quad& quad = list.Quads()[index];
            // A quad stores its centre and half its size, so the left edge is worked out: a
            // rectangle at 10 that is 40 wide has its centre at 30, and 30 - 20 gives 10.
            shown.push_back({batch.kind, quad.origin.x - quad.halfSize.x});
        }
    }
    return order;
}

TEST(QuadListRegroup, WidgetsSideBySideShareTheirBatches) {
    QuadList list;
    for (const float x : {0, 200, 400}) {
        list.AddPanel({x, 0, 150, 60}, Rounded);
        list.AddRect({x + 10, 10, 40, 40}, Color::Red);
    }
    // Panel and rectangle alternate three times, and each change of kind starts a new batch.
    ASSERT_EQ(list.Batches().size(), 6u);

    list.Regroup();

    using enum QuadKind;
    const std::vector<std::vector<Shown>> expected{{{Panel, 0}, {Panel, 200}, {Panel, 400}},
                                                   {{Solid, 10}, {Solid, 210}, {Solid, 410}}};
    EXPECT_EQ(DrawingOrder(list), expected);
}

TEST(QuadListRegroup, WhatOverlapsKeepsItsOrder) {
    QuadList list;
    list.AddPanel({0, 0, 100, 100}, Rounded);
    list.AddRect({50, 50, 100, 100}, Color::Red);
    // Starts at 120, inside the rectangle that ends at 150, so it must stay above it. It misses
    // the first panel, which ends at 100, but joining that batch would still put it under the
    // rectangle.
    list.AddPanel({120, 120, 100, 100}, Rounded);
    // Far from the rest, so they may join the first panel and the rectangle.
    list.AddPanel({600, 600, 50, 50}, Rounded);
    list.AddRect({700, 0, 50, 50}, Color::Red);
    // Panel, rectangle, two panels, rectangle: the two panels added in a row already share a
    // batch.
    ASSERT_EQ(list.Batches().size(), 4u);

    list.Regroup();

    using enum QuadKind;
    const std::vector<std::vector<Shown>> expected{
        {{Panel, 0}, {Panel, 600}}, {{Solid, 50}, {Solid, 700}}, {{Panel, 120}}};
    EXPECT_EQ(DrawingOrder(list), expected);
}

TEST(QuadListRegroup, ClipsAndFillsStayApart) {
    QuadList list;
    list.AddRect({0, 0, 40, 40}, Color::Red);
    list.PushClip({100, 0, 50, 50});
    list.AddRect({90, 0, 40, 40}, Color::Red);
    list.PopClip();
    list.AddRect({200, 0, 40, 40}, Color::Red, {QuadFill::Kind::Clockwise, 0.5f});
    list.AddRect({300, 0, 40, 40}, Color::Red);

    // Plain, clipped, filled and plain again. Regroup can only bring the last one back to the
    // first, which leaves three.
    ASSERT_EQ(list.Batches().size(), 4u);

    list.Regroup();

    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_FALSE(list.Batches()[0].clip || list.Batches()[0].filled);
    EXPECT_EQ(list.Batches()[0].count, 2u);
    EXPECT_TRUE(list.Batches()[1].clip);
    EXPECT_TRUE(list.Batches()[2].filled);
}

TEST(QuadList, WhatABrokenTransformPlacesIsLeftOut) {
    QuadList list;
    // The broken number goes once into the position and once into the scale, as either can spoil a
    // quad by itself.
    for (const float broken : {NAN, INFINITY}) {
        list.SetTransform(glm::translate(Matrix4(1), {broken, 0, 0}));
        list.AddRect({0, 0, 40, 40}, Color::Red);
        list.SetTransform(glm::scale(Matrix4(1), Vector3(broken)));
        list.AddPanel({0, 0, 40, 40}, Rounded);
    }
    // The transform stays set until it is replaced, so the good quads need the identity back.
    list.SetTransform(Matrix4(1));
    list.AddRect({0, 0, 40, 40}, Color::Red);
    list.AddPanel({100, 0, 40, 40}, Rounded);

    list.Regroup();

    using enum QuadKind;
    const std::vector<std::vector<Shown>> expected{{{Solid, 0}}, {{Panel, 100}}};
    EXPECT_EQ(DrawingOrder(list), expected);
}

} // namespace
