/*
 * Decides which material a slot is drawn with: an override first, then the described asset, then
 * the subclass's default. Own copies and assigned materials both go into the overrides, but only
 * assignment touches the described fields. The copies stay in a list of their own, so one that was
 * swapped out still exists when it is set again.
 */
#include "engine/render/Renderer.h"

#include "core/reflection/Describe.h"

DESCRIBE_PRIVATE(Renderer)
    .Field("material", &Renderer::_material)
    .Field("extraMaterials", &Renderer::_extraMaterials)
    .Field("castShadows", &Renderer::castShadows)
    .Field("sortingOrder", &Renderer::sortingOrder);

namespace {

// The entries it adds are value-initialised, so raw pointers start as null. A negative index makes
// `at` throw.
template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    if (index >= std::ssize(list))
        list.resize(index + 1);
    return list.at(index);
}

} // namespace

const Material& Renderer::MaterialIn(int slot) const {
    if (slot < std::ssize(_overrides) && _overrides.at(slot))
        return *_overrides[slot];
    const Material* asset = slot == 0 ? _material : nullptr;
    // Slot 2 is entry 1 of the later materials.
    if (slot > 0 && slot <= std::ssize(_extraMaterials))
        asset = _extraMaterials[slot - 1];
    return asset ? *asset : DefaultMaterial(slot);
}

Material& Renderer::OwnMaterial(int slot) {
    const Material& current = MaterialIn(slot);
    for (const std::unique_ptr<Material>& copy : _copies) {
        if (copy.get() == &current)
            return *copy;
    }
    // Held by pointer, so references handed out earlier stay valid when the list grows.
    Material& copy = *_copies.emplace_back(current.Copy());
    GrowTo(_overrides, slot) = copy;
    return copy;
}

std::vector<Material*> Renderer::OwnMaterials() {
    std::vector<Material*> materials;
    for (int slot = 0; slot < SlotCount(); ++slot)
        materials.push_back(&OwnMaterial(slot));
    return materials;
}

void Renderer::SetMaterial(Material* material, int slot) {
    GrowTo(_overrides, slot) = material;
    // Clones take the described fields, which must never point at a copy that dies with this renderer.
    Material*& asset = slot == 0 ? _material : GrowTo(_extraMaterials, slot - 1);
    asset = material ? material->Source() : nullptr;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) {
    for (int slot = 0; slot < std::ssize(materials); ++slot)
        SetMaterial(materials[slot], slot);
}
