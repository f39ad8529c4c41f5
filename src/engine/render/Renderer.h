#pragma once

#include "core/maths/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

class DrawQueue;

/// Something that cameras draw while it is enabled. It has one material in each of its slots.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual int SlotCount() const { return 1; }

    /// What a slot is drawn with now.
    const Material& MaterialIn(int slot) const;
    /// This renderer's own copy of a slot's material, made on first use: changing it changes nothing else.
    /// It lives as long as the renderer, so it can be swapped out and back. A clone starts from the asset again.
    Material& OwnMaterial(int slot = 0);
    /// `OwnMaterial` of every slot.
    std::vector<Material*> OwnMaterials();
    /// Takes an asset or an own copy; null is the renderer's default.
    void SetMaterial(Material* material, int slot = 0);
    /// `SetMaterial` slot by slot.
    void SetMaterials(const std::vector<Material*>& materials);

    /// Adds what it draws to one camera's queue.
    virtual void Submit(DrawQueue& queue) const = 0;

    /// Puts a soft blob on the ground beneath it.
    bool castShadows = false;
    /// Within one render queue, transparent things of a higher order draw later, whatever their distance.
    int sortingOrder = 0;

protected:
    virtual const Material& DefaultMaterial(int slot) const = 0;

    void OnEnabled() override { _live.Join(*this); }
    void OnDisabled() override { _live.Leave(); }

private:
    friend Description<Renderer>;

    // The assets of the first slot and of the later ones.
    /// The material of the first slot; null is the renderer's default: lit for meshes, unlit and see-through for
    /// sprites and text.
    Material* _material = nullptr;
    /// Materials of the second slot on, in order; a missing or null one takes the renderer's default.
    std::vector<Material*> _extraMaterials;
    /// By slot: what stands in for the asset.
    std::vector<Ref<Material>> _overrides;
    std::vector<std::unique_ptr<Material>> _copies;
    LiveList<Renderer> _live;
};
