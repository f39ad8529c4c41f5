#pragma once

#include "engine/camera/CameraView.h"
#include "engine/render/Shader.h"
#include "engine/render/mesh/MeshInstance.h"

#include <map>
#include <memory>
#include <span>

class FlatRenderer;
class Material;
class MeshData;
class Renderer;

/// What one camera sees, in the order to draw it. It needs no graphics context.
class DrawQueue {
public:
    /// All that copies of a mesh must share to be drawn in one call.
    struct MeshState {
        Shader shader = Shader::Lit;
        /// Belongs to the renderer or its asset, which outlive the frame.
        const std::shared_ptr<const MeshData>* mesh = nullptr;
        int slot = 0;
        /// A page of the sprite atlas.
        std::optional<unsigned> page;
        /// A negative scale has turned its triangles round.
        bool mirrored = false;

        auto operator<=>(const MeshState&) const = default;
    };

    /// Either copies of a mesh or a flat renderer.
    struct Item {
        bool transparent = false;
        int renderQueue = 0;
        int sortingOrder = 0;
        /// Zero unless it is sorted by distance.
        float depth = 0;
        MeshState state;
        std::vector<MeshInstance> instances;
        const FlatRenderer* flat = nullptr;
    };

    /// Gathers and sorts the enabled renderers on those layers that may be in view, on a picture `pixelsHigh` high.
    DrawQueue(const CameraView& view, std::uint32_t layerMask, float pixelsHigh);

    /// How many pixels one unit spans on screen at `point`; endless where the camera cannot see.
    float PixelsPerUnitAt(Vector3 point) const;

    void AddMesh(const std::shared_ptr<const MeshData>& mesh, int slot, const Material& material, MeshInstance instance,
                 int sortingOrder = 0);
    void AddFlat(const FlatRenderer& renderer);

    /// Opaque meshes, then marks on the ground, then the other transparent things from far to near.
    std::span<const Item> Items() const { return _items; }

private:
    void AddShadow(const Renderer& renderer, const Bounds& bounds);
    void Sort();

    CameraView _view;
    float _pixelsHigh;
    std::vector<Item> _items;
    /// The item that takes the unsorted copies of one transparency, queue, order and state.
    std::map<std::tuple<bool, int, int, MeshState>, std::size_t> _batches;
};
