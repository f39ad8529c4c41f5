#include "engine/ui/layout/LayoutQueue.h"

#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace {

/// Each round settles at least one more level of nesting, so more than this means two layouts are fighting.
constexpr int MaxRounds = 64;

struct Waiting {
    Ref<RectTransform> rect;
    int depth = 0;
};

GameStatic<std::vector<Waiting>> waiting;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

void LayoutQueue::Add(RectTransform& rect) {
    if (rect._queued || !rect.Owner().IsActiveInHierarchy())
        return;
    rect._queued = true;
    waiting.push_back({rect, DepthOf(rect.Owner())});
}

void LayoutQueue::Flush() {
    for (int round = 0; !waiting.empty(); ++round) {
        if (round == MaxRounds) {
            Log::Warning("The layout does not settle.");
            return;
        }
        std::vector<Waiting> batch;
        batch.swap(waiting);
        std::ranges::stable_sort(batch, {}, &Waiting::depth);
        for (const Waiting& entry : batch) {
            if (!entry.rect)
                continue;
            entry.rect->_queued = false;
            // A fault in one rectangle's content ends its own rebuild, and leaves the others queued no longer.
            if (entry.rect->Owner().IsActiveInHierarchy())
                RunGuarded([&] { Layout::Rebuild(*entry.rect); }, entry.rect.Get());
        }
    }
}
