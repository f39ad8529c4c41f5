/*
 * Works out where an interface rectangle lies and how large it is, and moves its scene object
 * there. The setters for anchors, pivot, margins and slots first call Sync, which takes up a new
 * parent or an outside move, then store their value and call Place. Place recomputes the rectangle
 * and, if it has changed, queues it for layout and goes on to the children. The last position
 * written is remembered, and comparing it with the object's present one is how outside moves are
 * noticed. Placing without syncing first would overwrite such a move.
 */
#include "engine/ui/RectTransform.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutQueue.h"

#include <cmath>

namespace {

constexpr AnchorPreset Fill{{0, 0}, {1, 1}, {0.5f, 0.5f}};

constexpr AnchorPreset At(float x, float y) {
    return {{x, y}, {x, y}, {x, y}};
}
// The pivot takes the anchors' height, so a bar at y = 1 hangs down from the top edge and one at y
// = 0 stands on the bottom edge.
constexpr AnchorPreset Across(float y) {
    return {{0, y}, {1, y}, {0.5f, y}};
}
constexpr AnchorPreset Down(float x) {
    return {{x, 0}, {x, 1}, {x, 0.5f}};
}

constexpr std::pair<std::string_view, AnchorPreset> Presets[] = {
    {"top-left", At(0, 1)},           {"top", At(0.5f, 1)},
    {"top-right", At(1, 1)},          {"left", At(0, 0.5f)},
    {"center", At(0.5f, 0.5f)},       {"right", At(1, 0.5f)},
    {"bottom-left", At(0, 0)},        {"bottom", At(0.5f, 0)},
    {"bottom-right", At(1, 0)},       {"top-stretch", Across(1)},
    {"middle-stretch", Across(0.5f)}, {"bottom-stretch", Across(0)},
    {"left-stretch", Down(0)},        {"center-stretch", Down(0.5f)},
    {"right-stretch", Down(1)},       {"stretch", Fill},
};

// The name must match exactly. Unknown text gives false and leaves the preset as it was.
bool ReadPreset(AnchorPreset& preset, std::string_view text) {
    for (const auto& [name, value] : Presets) {
        if (name == text) {
            preset = value;
            return true;
        }
    }
    return false;
}

/// A bar whose fill is 0 / 0 comes out empty.
Vector2 FiniteOrZero(Vector2 value) {
    return {std::isfinite(value.x) ? value.x : 0, std::isfinite(value.y) ? value.y : 0};
}

} // namespace

// The half extent adds up the absolute share of both axes. A 4 by 2 rectangle turned by 90 degrees
// gets the half extent (1, 2), a box 2 wide and 4 high.
Rect ProjectRect(const Rect& rect, const Matrix4& matrix) {
    const Vector2 center(matrix * Vector4(rect.Center(), 0, 1));
    const Vector2 extent =
        (glm::abs(Vector2(matrix[0])) * rect.width + glm::abs(Vector2(matrix[1])) * rect.height) / 2.0f;
    return Rect::FromMinMax(center - extent, center + extent);
}

DESCRIBE(AnchorPreset).FromText<&ReadPreset>();

// The placedAt field belongs with the object's own position: if it were zero beside an object that
// had been moved, AdoptObjectPosition would take that for an outside move and replace the anchored
// position. As properties, position and size go through the setters and so place the rectangle
// anew.
DESCRIBE_PRIVATE(RectTransform)
    .Field("anchor", &RectTransform::_anchor)
    .Field("anchorMin", &RectTransform::_anchorMin)
    .Field("anchorMax", &RectTransform::_anchorMax)
    .Field("pivot", &RectTransform::_pivot)
    .Field("position", &RectTransform::_anchoredPosition)
    .Field("size", &RectTransform::_sizeDelta)
    .Field("margin", &RectTransform::_margin)
    .Field("maxSize", &RectTransform::_maxSize)
    .Field("placedAt", &RectTransform::_placedAt)
    .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
    .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>())
        return *existing;
    auto added = std::make_unique<RectTransform>();
    // Set before the component is added, so that a layout during the adding already sees the
    // stretched anchors.
    added->_anchor = Fill;
    return static_cast<RectTransform&>(object.AddComponent(std::move(added)));
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, AnchorMax());
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(AnchorMin(), anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = FiniteOrZero(min);
    _anchorMax = FiniteOrZero(max);
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    Place();
}

void RectTransform::SetMargin(const Margins& margin) {
    Sync();
    _margin = margin;
    Place();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    // In a slot the stored anchored position is the one kept for when the slot is lifted, so the
    // present one is derived from where the object stands.
    return _slot ? _placedAt - _anchorPoint : _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    // In a slot this moves just the object. The anchored position stays as it was, and the next
    // Place puts the object back in its slot.
    if (_slot) {
        Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
        return;
    }
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == _sizeDelta)
        return;
    Sync();
    _sizeDelta = FiniteOrZero(sizeDelta);
    Place();
    MarkLayoutDirty();
}

Rect RectTransform::LocalRect() const {
    Sync();
    return _rect;
}

void RectTransform::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetWidth(float width) {
    Sync();
    // Takes off what the anchors already span. In an area 400 wide, anchors from 0 to 1 and a
    // width of 300 store -100; with both anchors at one point the delta is 300 itself.
    SetSizeDelta({width - (_slot ? 0 : Area().width * (AnchorMax().x - AnchorMin().x)), _sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
    Sync();
    SetSizeDelta({_sizeDelta.x, height - (_slot ? 0 : Area().height * (AnchorMax().y - AnchorMin().y))});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::ScreenRect() const {
    // Read before the matrix, since the Sync inside it can move the object.
    const Rect rect = LocalRect();
    return ProjectRect(rect, Owner().LocalToWorld());
}

Rect RectTransform::BoundsIn(const RectTransform& other) const {
    Vector2 min(Maths::Infinity);
    Vector2 max(-Maths::Infinity);
    for (const Vector3& corner : WorldCorners()) {
        // Under a canvas world units are pixels, so a corner without its z serves as a screen
        // point.
        const Vector2 point = other.ScreenToLocal(Vector2(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Vector2 RectTransform::ScreenToLocal(Vector2 point) const {
    Sync();
    // Solved in the screen's plane, so that a flattened or tilted z axis does not matter.
    const Matrix4& toScreen = Owner().LocalToWorld();
    const glm::mat2 axes{Vector2(toScreen[0]), Vector2(toScreen[1])};
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (point - Vector2(toScreen[3])) : Vector2(0);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const Rect rect = LocalRect();
    // An object scaled to nothing has no inverse, and ScreenToLocal then answers (0, 0), which
    // lies inside many rectangles. The determinant is therefore tested here as well.
    return glm::determinant(glm::mat2(Owner().LocalToWorld())) != 0 && rect.Contains(ScreenToLocal(point));
}

RectTransform* RectTransform::ParentRect() const {
    Sync();
    return _parentRect;
}

void RectTransform::MarkLayoutDirty() {
    LayoutQueue::Add(*this);
    RectTransform* parent = ParentRect();
    // The climb goes on through parents that lay out content and stops at the first that does not.
    if (parent && parent->GetComponent<ILayoutContent>())
        parent->MarkLayoutDirty();
}

void RectTransform::SetSlot(std::optional<Rect> slot) {
    Sync();
    // An empty slot brings back the anchored position and size delta, which were kept underneath.
    _slot = slot;
    Place();
}

void RectTransform::SetFittedSize(int axis, std::optional<float> size) {
    Sync();
    _fittedSize.at(static_cast<std::size_t>(axis)) = size;
    Place();
}

void RectTransform::SetRootSize(Vector2 size) {
    // Stored before Sync, because a first Sync attaches and places the rectangle, and without a
    // root size that would move an object which the caller positions.
    _rootSize = size;
    Sync();
    Place();
}

void RectTransform::OnEnabled() {
    MarkLayoutDirty();
}

void RectTransform::OnDisabled() {
    if (_parentRect && _parentRect->Owner().IsActiveInHierarchy())
        _parentRect->MarkLayoutDirty();
}

void RectTransform::OnParentChanged() {
    // Sync compares just the direct parent. A rectangle without a parent rectangle may have come
    // under a canvas through a change higher up, so it is attached again regardless.
    if (_parentRect)
        Sync();
    else
        Attach();
}

void RectTransform::OnChildrenChanged() {
    if (GetComponent<ILayoutContent>())
        MarkLayoutDirty();
}

void RectTransform::Sync() const {
    // Catching up changes nothing that a caller could have seen, so the getters stay const.
    auto& self = const_cast<RectTransform&>(*this);
    if (!_attached || _parentObject.Get() != Owner().Parent())
        self.Attach();
    else
        self.AdoptObjectPosition();
}

void RectTransform::Attach() {
    SceneObject* parent = Owner().Parent();
    const bool nested =
        parent && (parent->GetComponentInParent<RectTransform>() || parent->GetComponentInParent<Canvas>());
    // A parent without a rectangle is given one that fills its own parent, so the chain up to the
    // canvas has no gaps.
    _parentRect = nested ? &Of(*parent) : nullptr;
    if (_parentRect)
        _parentRect->Sync();

    // Marked as attached before placing, so that a Sync reached from the calls below does not
    // start over. The slot is dropped because the former parent's layout gave it.
    _attached = true;
    _parentObject = parent;
    _slot.reset();
    // Needed before the object's position is adopted, which is measured from this point.
    _anchorPoint = AnchorPoint();
    AdoptObjectPosition();
    Place();
}

void RectTransform::AdoptObjectPosition() {
    const Vector2 position(Owner().LocalPosition());
    if (position == _placedAt)
        return;
    // With the anchor point at (100, 50), an object moved to (130, 50) gets the anchored position
    // (30, 0). In a slot the move is just noted.
    _placedAt = position;
    if (!_slot)
        _anchoredPosition = position - _anchorPoint;
}

void RectTransform::Place() {
    const Vector2 pivot = Pivot();
    // A root size comes before a slot, and a slot before the anchors.
    const Vector2 size = _rootSize ? *_rootSize : _slot ? _slot->Size() : FreeSize();
    if (!_rootSize) {
        _anchorPoint = AnchorPoint();
        // The slot has y down and the object y up. A slot at (10, 20) of 100 by 40 with a centred
        // pivot gives (10, -60) + (50, 20) = (60, -40) from the parent's top left corner.
        _placedAt = _anchorPoint + (_slot ? Vector2(_slot->x, -_slot->YMax()) + size * pivot : _anchoredPosition);
        if (const Vector3 position = Owner().LocalPosition(); Vector2(position) != _placedAt)
            Owner().SetLocalPosition({_placedAt, position.z});
    }

    const Rect rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // The new rectangle is stored before the children are placed, since they read it through Area.
    // An unchanged one ends the descent here. The origin is compared too, so a new pivot also
    // reaches the children.
    if (std::exchange(_rect, rect) == rect)
        return;
    LayoutQueue::Add(*this);
    for (SceneObject* object : Owner().ChildrenView()) {
        if (auto* child = object->GetComponent<RectTransform>()) {
            child->Sync();
            child->Place();
        }
    }
}

Rect RectTransform::Area() const {
    return _margin.Inside(_parentRect ? _parentRect->LocalRect() : Rect{});
}

Vector2 RectTransform::AnchorPoint() const {
    if (_slot && _parentRect) {
        const Rect parent = _parentRect->LocalRect();
        return {parent.x, parent.YMax()};
    }
    const Rect area = Area();
    // The pivot picks the point between the anchors: across an area from -200 to 200 with anchors
    // 0 and 1, a pivot of 0.5 gives 0 and a pivot of 0 gives -200.
    return area.Min() + area.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Vector2 RectTransform::FreeSize() const {
    const Vector2 span = AnchorMax() - AnchorMin();
    Vector2 size = Area().Size() * span + _sizeDelta;
    for (const int axis : {0, 1}) {
        // On a stretched axis with 360 to fill, a fitted size of 500 leaves 360 and one of 200
        // gives 200. The maximum is applied afterwards and so limits fitted sizes too; a negative
        // result ends as 0.
        if (const std::optional<float>& fitted = _fittedSize[static_cast<std::size_t>(axis)])
            size[axis] = span[axis] > 0 ? std::min(size[axis], *fitted) : *fitted;
        if (_maxSize[axis] > 0)
            size[axis] = std::min(size[axis], _maxSize[axis]);
    }
    return glm::max(size, 0.0f);
}
