/*
 * Collects what one camera has to draw and puts it in drawing order, with as few calls as that
 * order allows. The constructor does all of it: each renderer in view calls back through `Submit`
 * to add its items, shadows are added beside them, and `Sort` then orders the list. Copies are
 * joined twice, by `_batches` while gathering and between neighbours after sorting.
 */
#include "engine/render/DrawQueue.h"

#include "core/maths/Maths.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"

#include <limits>

namespace {

/// Pictures that turn to the camera, and shadows, reach a little beyond a renderer's bounds.
constexpr float CullingSlack = 1.5f;

/// A shadow's size as a share of what casts it, and its shape.
struct ShadowShape {
    float spread;
    float squareness;
};
constexpr ShadowShape MeshShadow{1.4f, 0.3f};
constexpr ShadowShape PictureShadow{1.0f, 0};
/// A shadow has faded away when what casts it is this high.
constexpr float ShadowReach = 4;

const Material& ShadowMaterial() {
    static const Material shadow = [] {
        Material material;
        material.shader = Shader::Blob;
        material.color = {0.08f, 0.2f, 0.18f, 0.34f};
        material.transparent = true;
        // Transparent items follow all opaque ones whatever their queue; among themselves, the
        // lower queue is drawn first.
        material.renderQueue = 2500;
        return material;
    }();
    return shadow;
}

/// Maps a window of a sprite's picture on to its atlas page.
Rect OnPage(const Rect& window, const AtlasRegion& region) {
    const Vector4 corners = region.Window(window.Min(), window.Max());
    return Rect::FromMinMax({corners.x, corners.y}, {corners.z, corners.w});
}

// Sorting order and depth are left out on purpose of the comparison: joined neighbours keep their
// sorted order as instances of one call.
bool SameCall(const DrawQueue::Item& a, const DrawQueue::Item& b) {
    return !a.flat && !b.flat && a.state == b.state && a.transparent == b.transparent && a.renderQueue == b.renderQueue;
}

} // namespace

DrawQueue::DrawQueue(const CameraView& view, std::uint32_t layerMask, float pixelsHigh)
    : _view(view), _pixelsHigh(pixelsHigh) {
    for (const Renderer* renderer : LiveList<Renderer>::All()) {
        if (!(renderer->Owner().GetLayer().Mask() & layerMask))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // Comes before the view test, because a shadow can be in view while its caster is not.
        if (renderer->castShadows)
            AddShadow(*renderer, bounds);
        if (view.MaySee({bounds.center, bounds.size * CullingSlack}))
            renderer->Submit(*this);
    }
    Sort();
}

float DrawQueue::PixelsPerUnitAt(Vector3 point) const {
    const float height = _view.HeightAt(point);
    // With 1080 pixels and a view 10 units high at the point, a unit spans 108 pixels.
    return height > 0 ? _pixelsHigh / height : std::numeric_limits<float>::infinity();
}

// The address of `mesh` itself is kept, so it must not be a temporary. It is also what batches
// compare: two pointers to the same data do not share a call.
void DrawQueue::AddMesh(const std::shared_ptr<const MeshData>& mesh, int slot, const Material& material,
                        MeshInstance instance, int sortingOrder) {
    instance.tint = instance.tint * material.color;
    instance.saturation = material.saturation;
    if (mesh->Slots()[slot].empty() || (material.transparent && instance.tint.a <= 0))
        return;

    // One negative axis makes the determinant negative; two cancel out and leave the triangles as
    // they were.
    MeshState state{material.shader, &mesh, slot, std::nullopt, glm::determinant(glm::mat3(instance.toWorld)) < 0};
    if (material.texture) {
        // Only the page is part of the state. The place on it goes into the instance, so different
        // sprites of one page can share a call.
        state.page = material.texture->Region().page;
        instance.uvRect = OnPage(instance.uvRect, material.texture->Region());
    }

    Item item{material.transparent, material.renderQueue, sortingOrder, 0, state};
    size_t index = _items.size();
    // Things sorted by distance get an item each, since others may have to be drawn between them.
    // The rest look up their batch: with three items listed, a new state stores index 3 and adds
    // an item, and its next copy finds 3 and joins it.
    if (material.transparent && material.renderQueue >= Material::TransparentQueue)
        item.depth = _view.Depth(Vector4(0, 0, 0, 1) * instance.toWorld);
    else
        index = _batches.try_emplace({item.transparent, item.renderQueue, sortingOrder, state}, index).first->second;

    if (index == _items.size())
        _items.push_back(std::move(item));
    _items[index].instances.push_back(instance);
}

void DrawQueue::AddFlat(const FlatRenderer& renderer) {
    const int renderQueue = renderer.MaterialIn(0).renderQueue;
    const float depth = renderQueue >= Material::TransparentQueue ? _view.Depth(renderer.Owner().Position()) : 0;
    // Always counted as transparent, and without instances, since the renderer itself is what gets
    // drawn.
    _items.push_back({true, renderQueue, renderer.sortingOrder, depth, {}, {}, &renderer});
}

void DrawQueue::AddShadow(const Renderer& renderer, const Bounds& bounds) {
    const ShadowShape& shape = dynamic_cast<const FlatRenderer*>(&renderer) ? PictureShadow : MeshShadow;
    // Flattens the bounds on to the ground at y = 0. A mesh centred at (2, 3, 5) and 1 wide and
    // deep gets a spot at (2, 0, 5), 1.4 wide and deep.
    const Bounds spot{bounds.center * Vector3(1, 0, 1), bounds.size * Vector3(shape.spread, 0, shape.spread)};
    if (bounds.Max().y <= 0 || !_view.MaySee(spot))
        return;

    MeshInstance instance{.squareness = shape.squareness};
    // Fades with the height of the lowest point: 1 unit up gives 0.75, and from 4 up it is 0,
    // which `AddMesh` drops.
    instance.tint.a = 1 - Maths::Clamp01(bounds.Min().y / ShadowReach);
    instance.Place(
        {Vector4(spot.size.x, 0, 0, 0), Vector4(0, 0, spot.size.z, 0), Vector4(-UpAxis, 0), Vector4(spot.center, 1)});
    AddMesh(Mesh::UnitQuad().Data(), 0, ShadowMaterial(), instance);
}

void DrawQueue::Sort() {
    // Water lies under everything, so drawing it last of the opaque things spares most of its pixels.
    const auto key = [](const Item* item) {
        const bool isBackdrop = !item->transparent && item->state.shader == Shader::Water;
        // Depth is negated to put far before near: 8 comes before 3. It decides only between equal
        // queues and sorting orders, and the stable sort keeps ties as they were added.
        return std::tuple(item->transparent, isBackdrop, item->renderQueue, item->sortingOrder, -item->depth);
    };
    std::vector<Item*> order;
    order.reserve(_items.size());
    for (Item& item : _items)
        order.push_back(&item);
    std::ranges::stable_sort(order, {}, key);

    std::vector<Item> sorted;
    sorted.reserve(_items.size());
    for (Item* item : order) {
        // Joins only direct neighbours. For A, A, B, A from far to near, the last A stays apart,
        // as B must be drawn before it.
        if (!sorted.empty() && SameCall(sorted.back(), *item))
            std::ranges::copy(item->instances, std::back_inserter(sorted.back().instances));
        else
            sorted.push_back(std::move(*item));
    }
    _items = std::move(sorted);
    // The stored indices point into the unsorted list and mean nothing after the sort.
    _batches.clear();
}
