/*
 * Decides on each update how an item's model appears on the board, and keeps what is needed to
 * grey it and to restore it. OnCreated measures the model and records its materials and colours
 * once; SetGreyedOut later switches between these and the grey look. OnUpdate takes the item's
 * cell through FollowCell, which reads cover and shade from the ground and hands the outcome to
 * Present, where model, collider, idle effect and spawned effect are switched together. The
 * model's turn travels separately, between _modelRotation, the container and the saved record.
 */
#include "game/board/presentation/BaseItemRendererScript.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/camera/BoxCollider.h"
#include "engine/content/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "platform/Platform.h"

DESCRIBE_SAVED(ItemRendererState).Field("modelRotation", &ItemRendererState::modelRotation);

DESCRIBE_PRIVATE(BaseItemRendererScript)
    .Field("RenderQuadsContainer", &BaseItemRendererScript::RenderQuadsContainer, FieldFlags::Required)
    .Field("iconSprite", &BaseItemRendererScript::iconSprite)
    .Field("iconLockedSprite", &BaseItemRendererScript::iconLockedSprite)
    .Field("tappableEffectTemplate", &BaseItemRendererScript::tappableEffectTemplate)
    .Field("idleVFXObject", &BaseItemRendererScript::idleVFXObject)
    .Field("damageFlashColor", &BaseItemRendererScript::damageFlashColor)
    .Field("hasBlobShadow", &BaseItemRendererScript::hasBlobShadow)
    .Field("blobShadowSize", &BaseItemRendererScript::blobShadowSize)
    .Field("billboardMaterial", &BaseItemRendererScript::billboardMaterial)
    .Field("greyedOutMaterial", &BaseItemRendererScript::greyedOutMaterial)
    .Field("greyedOutColor", &BaseItemRendererScript::greyedOutColor)
    .Field("walkAnimationName", &BaseItemRendererScript::walkAnimationName)
    .Field("visibleInClouds", &BaseItemRendererScript::visibleInClouds)
    .Field("_modelRotation", &BaseItemRendererScript::_modelRotation)
    .Field("TugDistance", &BaseItemRendererScript::TugDistance)
    .Field("TugSpeed", &BaseItemRendererScript::TugSpeed)
    .Method("SpawnTappableEffect", &BaseItemRendererScript::SpawnTappableEffect)
    .Method("ClearEffect", &BaseItemRendererScript::ClearEffect)
    .Method("AnimateBounce", &BaseItemRendererScript::AnimateBounce);

namespace {

constexpr std::string_view BlobShadowPath = "BlobShadows/ItemBlobShadow";
/// From here on a model draws after its blob shadow.
constexpr int AboveBlobShadowQueue = 2600;
constexpr Vector3 BoardViewAngles{35, 135, 0};

} // namespace

// The order matters. The shadow is added last, so that it neither widens the measured bounds nor
// has its material listed among the tints, where it would be greyed and moved up the render queue
// with the model.
void BaseItemRendererScript::OnCreated() {
    _collider = GetComponent<BoxCollider>();
    animator = RenderQuadsContainer->GetComponentInChildren<Animator>();
    MeasureModel();

    // On Android the models cast their own shadows.
    const bool usesBlobShadow = hasBlobShadow && Platform::Device().Facts().platform != RuntimePlatform::Android;
    CollectMaterials(usesBlobShadow);
    if (usesBlobShadow)
        AddBlobShadow();
}

// Joins the boxes of the enabled renderers, leaving out particles, whose extent is not that of the
// model. A model without such renderers gets default bounds.
void BaseItemRendererScript::MeasureModel() {
    std::optional<Bounds> total;
    for (const Renderer* renderer : GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || dynamic_cast<const ParticleSystem*>(renderer))
            continue;
        Bounds bounds = renderer->WorldBounds();
        // Makes the box relative to the item, so that the result holds wherever the item stands
        // when it is created.
        bounds.center -= Owner().Position();
        // The first box starts the union. Starting from a default box would draw that box into the
        // total as well.
        if (total)
            total->Encapsulate(bounds);
        else
            total = bounds;
    }
    localBounds = total.value_or(Bounds());
    // Half the box's diagonal: extents of (3, 4, 0) give a radius of 5.
    radius = glm::length(localBounds.Extents());
}

// The colours and materials noted here are the ones that SetGreyedOut puts back, so this has to
// run before anything is greyed.
void BaseItemRendererScript::CollectMaterials(bool usesBlobShadow) {
    for (Renderer* renderer : RenderQuadsContainer->GetComponentsInChildren<Renderer>()) {
        if (usesBlobShadow)
            renderer->castShadows = false;

        const std::vector<Material*> materials = renderer->OwnMaterials();
        for (Material* material : materials) {
            if (material->HasProperty(Material::BaseColor))
                _tints.push_back({material, material->color});
        }
        // Without a greyedOutMaterial the list stays empty, and greying comes down to tinting
        // alone.
        if (auto* mesh = greyedOutMaterial ? dynamic_cast<MeshRenderer*>(renderer) : nullptr)
            _meshMaterials.push_back({mesh, materials});
    }
}

void BaseItemRendererScript::AddBlobShadow() {
    _blobShadow = Instantiate(&Content::Load<SceneObject>(BlobShadowPath), RenderQuadsContainer);
    _blobShadow->SetLocalScale(Vector3(blobShadowSize));
    // Only raises a queue: 2450 becomes 2600, while 3000 stays and keeps its later place.
    for (const Tint& tint : _tints)
        tint.material->renderQueue = std::max(tint.material->renderQueue, AboveBlobShadowQueue);
}

// A hidden item is presented as hidden again on each update, so whatever else switches the model
// on does not last.
void BaseItemRendererScript::OnUpdate() {
    if (_visible)
        FollowCell();
    else
        Present(false, false);

    // Lets blobShadowSize change while the item lives. One axis is enough to compare, since the
    // scale is set equal on all three.
    if (_blobShadow && _blobShadow->LocalScale().x != blobShadowSize)
        _blobShadow->SetLocalScale(Vector3(blobShadowSize));
}

// Without a level, or on a cell outside the ground's bounds, it returns early and the item keeps
// its last look.
void BaseItemRendererScript::FollowCell() {
    const GameLevel* level = GameLevel::Current();
    if (!level)
        return;
    const GroundManager& ground = *level->Ground();
    const BaseItemScript& item = *BaseItem();
    const Vector2Int cell = item.GetGridPoint();
    if (!ground.nodeBounds.Contains(cell))
        return;

    // A dragged item ignores both cover and shade, so it stays visible and in its own colours over
    // any cell.
    const bool isShown = item.IsBeingDragged() || visibleInClouds || !ground.IsAreaCovered(cell);
    const bool isShaded = !item.IsBeingDragged() && ground.IsAreaShaded(cell);
    // While the item is covered its grey state is left as it was, and is brought up to date in the
    // same update that shows it again.
    if (isShown)
        SetGreyedOut(isShaded);
    // An item on a shaded cell is shown but not usable: the picture stays, while the collider, the
    // idle effect and any spawned effect go.
    Present(isShown, isShown && !isShaded);
}

// Runs on most updates, so the container and the collider are touched only when their state
// differs. As an unusable item is cleared each time, an effect spawned on it is gone by the next
// such call.
void BaseItemRendererScript::Present(bool shown, bool usable) {
    if (RenderQuadsContainer->IsActiveSelf() != shown)
        RenderQuadsContainer->SetActive(shown);
    if (_collider && _collider->IsEnabled() != usable)
        _collider->SetEnabled(usable);
    if (idleVFXObject)
        idleVFXObject->SetActive(usable);
    if (!usable)
        ClearEffect();
}

void BaseItemRendererScript::SetVisible(bool visible) {
    // Showing is left to the next update, which knows whether the cell allows it. A hidden item takes no taps
    // from the start.
    if (std::exchange(_visible, visible) && !visible)
        Present(false, false);
}

// Asking for the state it already has changes nothing. Otherwise both lists are walked, skipping
// entries whose renderer or material no longer exists.
void BaseItemRendererScript::SetGreyedOut(bool greyedOut) {
    if (std::exchange(_greyedOut, greyedOut) == greyedOut)
        return;

    // The grey material is repeated once for each original, so that every submesh stays covered:
    // three originals give three copies.
    for (const auto& [renderer, originals] : _meshMaterials) {
        if (renderer)
            renderer->SetMaterials(greyedOut ? std::vector(originals.size(), greyedOutMaterial) : originals);
    }
    // Sprites have no material to swap, so they are tinted either way.
    for (const auto& [material, original] : _tints) {
        // Tinting multiplies, so a channel of 0.8 under a grey of 0.5 becomes 0.4. Going back
        // assigns the stored colour, so repeated greying does not darken it.
        if (material)
            material->color = greyedOut ? greyedOutColor * original : original;
    }
}

// Sizes the quad by the model's extents with their part along the view direction taken out. With
// extents (1, 1, 1) and a normal of (0, 0, 1), (1, 1, 0) is left, its length is about 1.41 and the
// quad's side about 2.83.
void BaseItemRendererScript::ReplaceModelsWithBillboard() {
    const Quaternion view = Maths::Euler(BoardViewAngles);
    const Vector3 normal = view * ForwardAxis;
    const Vector3 extents = localBounds.Extents();
    const float size = glm::length(extents - normal * glm::dot(extents, normal));

    // Has to come before the billboard is made, which would otherwise be switched off as a child
    // too. A blob shadow is also a child and goes with the models.
    for (SceneObject* child : RenderQuadsContainer->Children())
        child->SetActive(false);

    SceneObject& billboard = SceneObject::Create("Billboard", RenderQuadsContainer);
    billboard.SetLocalPosition(localBounds.center);
    billboard.SetLocalRotation(view);
    billboard.SetLocalScale(Vector3(2 * size));
    auto& quad = billboard.AddComponent<MeshRenderer>();
    quad.mesh = &Content::Load<Mesh>("Meshes/Quad");
    quad.SetMaterial(billboardMaterial);
    quad.OwnMaterial().texture = iconSprite;
}

// Effect

void BaseItemRendererScript::SpawnEffect(const SceneObject* effectTemplate) {
    ClearEffect();
    if (effectTemplate)
        _spawnedEffect = Instantiate(effectTemplate, RenderQuadsContainer);
}

void BaseItemRendererScript::ClearEffect() {
    // The reference is emptied before the object is destroyed, so a second call finds nothing to
    // do.
    if (_spawnedEffect)
        Destroy(std::exchange(_spawnedEffect, nullptr).Get());
}

// Turn

void BaseItemRendererScript::SetModelRotation(float rotation) {
    InternalSetModelRotation(rotation);
    NotifyStateChanged();
}

void BaseItemRendererScript::InternalSetModelRotation(float rotation) {
    _modelRotation = rotation;
    RenderQuadsContainer->SetLocalEulerAngles({0, rotation, 0});
}

// The point is brought to the item's own height, so that a higher or lower target does not tilt
// the model. _modelRotation stays as it was, and is still what gets saved.
void BaseItemRendererScript::LookAt(Vector3 point) {
    RenderQuadsContainer->LookAt({point.x, Owner().Position().y, point.z});
}

// With nothing saved, the described _modelRotation is the starting turn. It goes through
// SetModelRotation so that it enters the record as well.
void BaseItemRendererScript::LoadDefaultState() {
    PersistedItemComponent::LoadDefaultState();
    SetModelRotation(_modelRotation);
}

// The base has to load first, as the turn is then read from the state. The internal setter is used
// so that loading does not report a change.
void BaseItemRendererScript::LoadState(const Value& loadedState) {
    PersistedItemComponent::LoadState(loadedState);
    InternalSetModelRotation(InternalState().modelRotation);
}

void BaseItemRendererScript::NotifyStateChanged() {
    // An item that is in no level has no record.
    if (!HasState())
        return;
    // Written before the base is notified, so that the record already holds the new turn.
    InternalState().modelRotation = _modelRotation;
    PersistedItemComponent::NotifyStateChanged();
}
