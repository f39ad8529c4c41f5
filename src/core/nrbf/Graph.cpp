/*
 * Stores the nodes of a stream and checks that they can be walked recursively. A `Graph` hands out
 * nodes, slots and texts from one block allocator that frees them all together, so their addresses
 * hold for as long as the graph does. Layouts contain vectors that need destroying and so live in
 * a separate deque. `CheckShape` measures each shared node once, but charges its full size at
 * every place that leads to it.
 */
#include "core/nrbf/Graph.h"

#include "core/nrbf/SerializationException.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Nrbf {
namespace {

/// Measures a graph as the tree that it unfolds into, visiting each node once.
class ShapeChecker {
public:
    // The unfolded size may reach 4 MiB plus 16 times the real one: a graph of 1 MiB may unfold to
    // 20 MiB. The fixed part lets small graphs share freely.
    size_t Check(const Node& root) {
        if (Measure(root, 1).bytes > FreeBytes + MaxGrowth * _ownBytes)
            throw SerializationException("The records share too much to be unfolded.");
        return static_cast<size_t>(_ownBytes);
    }

private:
    // Doubles, because the unfolded size of a hostile graph overflows any integer.
    static constexpr double FreeBytes = 4 << 20;
    static constexpr double MaxGrowth = 16;

    struct Extent {
        double bytes = 0;
        /// Zero while the node is being measured.
        int height = 0;
    };

    static void CheckDepth(int depth) {
        if (depth > MaxDepth)
            throw SerializationException("The records are nested too deeply.");
    }

    Extent Measure(const Node& node, int depth) {
        if (!node.shared)
            return MeasureContents(node, depth);
        // A new entry has height 0 until its contents are measured. Coming back to it in that
        // state means that the node contains itself.
        const auto [entry, isNew] = _measured.try_emplace(&node);
        Extent& extent = entry->second;
        if (isNew)
            extent = MeasureContents(node, depth);
        if (extent.height == 0)
            throw SerializationException("The records refer to each other in a cycle.");
        // A node measured near the root may be reached again further down. With a height of 10 it
        // fits at depth 3, but at depth 120 it would reach 129 and is refused.
        CheckDepth(depth + extent.height - 1);
        return extent;
    }

    Extent MeasureContents(const Node& node, int depth) {
        // Tested before going into the children, so the check itself cannot recurse too far.
        CheckDepth(depth);
        Extent extent{static_cast<double>(node.text.size() + node.slots.size_bytes()), 1};
        // Added once for each visited node, while `extent.bytes` also goes to every parent that
        // leads here.
        _ownBytes += extent.bytes;
        for (const Slot& slot : node.slots) {
            if (!slot.node)
                continue;
            const Extent child = Measure(*slot.node, depth + 1);
            extent.bytes += child.bytes;
            extent.height = std::max(extent.height, child.height + 1);
        }
        return extent;
    }

    std::unordered_map<const Node*, Extent> _measured;
    double _ownBytes = 0;
};

} // namespace

const Slot* Node::Find(std::string_view member) const {
    if (kind != NodeKind::Object)
        return nullptr;
    // Slots stand in the order of the layout's members, so the index found in one serves for the
    // other.
    const auto found = std::ranges::find(layout->members, member, &MemberLayout::name);
    return found == layout->members.end() ? nullptr : &slots[found - layout->members.begin()];
}

template <class T>
std::span<T> Graph::Allocate(size_t count) {
    // The allocator frees its memory without running destructors.
    static_assert(std::is_trivially_destructible_v<T>);
    if (count == 0)
        return {};
    T* first = static_cast<T*>(_memory.allocate(count * sizeof(T), alignof(T)));
    // Gives nodes and slots their default field values; plain characters stay uninitialised until
    // they are written.
    std::uninitialized_default_construct_n(first, count);
    return {first, count};
}

Node& Graph::AddString(std::string_view text) {
    return Allocate<Node>(1)[0] = {.kind = NodeKind::String, .text = text};
}

Node& Graph::AddObject(const ClassLayout& layout) {
    const std::span<Slot> slots = Allocate<Slot>(layout.members.size());
    return Allocate<Node>(1)[0] = {.kind = NodeKind::Object, .layout = &layout, .slots = slots};
}

Node& Graph::AddArray(const SlotType& elementType, size_t length) {
    const std::span<Slot> slots = Allocate<Slot>(length);
    return Allocate<Node>(1)[0] = {.kind = NodeKind::Array, .elementType = &elementType, .slots = slots};
}

std::string_view Graph::Keep(std::string_view text) {
    const std::span<char> copy = Allocate<char>(text.size());
    std::ranges::copy(text, copy.begin());
    return {copy.data(), copy.size()};
}

const ClassLayout& Graph::Keep(ClassLayout layout) {
    // Nodes point to their layouts, and a deque leaves its elements in place when it grows at the
    // end.
    return _layouts.emplace_back(std::move(layout));
}

const SlotType& Graph::Keep(const SlotType& type) {
    // Only the views are copied: the names they show must live as long as the graph.
    return Allocate<SlotType>(1)[0] = type;
}

size_t CheckShape(const Node& root) {
    return ShapeChecker().Check(root);
}

} // namespace Nrbf
