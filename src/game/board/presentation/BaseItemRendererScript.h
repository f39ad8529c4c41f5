#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"
#include "game/foundation/persistence/PersistedItemComponent.h"

class Animator;
class BoxCollider;
class Material;
class MeshRenderer;
class Sprite;

struct ItemRendererState {
    float modelRotation = 0;
};

/// Owns an item's picture. Everything it shows, hides, turns, moves or scales is the model container, so the item
/// itself stays on its cell.
class BaseItemRendererScript : public PersistedItemComponent<ItemRendererState> {
public:
    /// As the time of a pulse.
    static constexpr float UntilStopped = -1;

    /// Whether the item wants to be seen. Clouds may hide it all the same.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    bool GreyedOut() const { return _greyedOut; }
    void SetGreyedOut(bool greyedOut);
    /// In degrees about the vertical. Setting it saves it.
    float ModelRotation() const { return _modelRotation; }
    void SetModelRotation(float rotation);
    /// Turns without saving, as does `LookAt`.
    void InternalSetModelRotation(float rotation);
    void LookAt(Vector3 point);
    void ReplaceModelsWithBillboard();

    // The one effect on the item. Hiding or greying the item drops it.
    void SpawnEffect(const SceneObject* effectTemplate);
    /// Shows `tappableEffectTemplate` on the item, in place of any effect already there.
    void SpawnTappableEffect() { SpawnEffect(tappableEffectTemplate); }
    /// Removes the effect shown on the item, if any.
    void ClearEffect();
    SceneObject* GetSpawnedEffect() const { return _spawnedEffect; }

    // The one scale animation. A bounce never interrupts; a pulse always does.
    /// Bounces the model's size once, unless it is already bouncing or pulsing.
    void AnimateBounce();
    void StartPulsing(float time = UntilStopped);
    void StopScaleAnimation();
    void DamageFlash();

    // Moves of the model. With `visibility` it is hidden until the delay is over.
    Routine LerpViewBetweenPoints(Vector3 from, Vector3 to, float time, bool revertAfter, bool faceDirection,
                                  float delay, bool visibility);
    void LerpViewBetweenPointsOverTime(Vector3 from, Vector3 to, float time, bool revertAfter,
                                       bool faceDirection = false, float delay = 0, bool visibility = false);
    void LerpViewToPointOverTime(Vector3 to, float time, bool revertPosition, bool faceDirection = false,
                                 float delay = 0, bool visibility = false);
    void LerpViewFromPointOverTime(Vector3 from, float time, bool faceDirection = false, float delay = 0,
                                   bool visibility = false);
    void LerpViewAlongPathOverTime(std::vector<Vector2Int> path, float time, bool revertPosition,
                                   bool faceDirection = false, float delay = 0, bool visibility = false);
    /// One frame's worth of leaning.
    void TugViewTowardsItem(const BaseItemScript& targetItem);
    void ResetRenderQuadsPosition(bool resetRotation);

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
    void NotifyStateChanged() override;

    /// The model container.
    Ref<SceneObject> RenderQuadsContainer;
    /// The item's picture in windows, lists and on its billboard.
    Sprite* iconSprite = nullptr;
    /// Stands in for the icon until the item is discovered.
    Sprite* iconLockedSprite = nullptr;
    /// Effect shown on the item by `SpawnTappableEffect`, to say that a tap does something; empty shows none.
    Ref<SceneObject> tappableEffectTemplate;
    /// Shown while the item is visible and not greyed out, hidden otherwise.
    Ref<SceneObject> idleVFXObject;
    /// Colour the model is painted for a moment by a damage flash.
    Color damageFlashColor = Color::Red;
    /// Puts a round shadow under the model (never on Android).
    bool hasBlobShadow = true;
    /// Scale of that shadow, 1 for the standard size.
    float blobShadowSize = 1;
    /// Material of the flat picture of `iconSprite` that stands in for the models when they are replaced.
    Material* billboardMaterial = nullptr;
    /// Greying swaps the materials of meshes for this one, or without it tints everything with `greyedOutColor`.
    Material* greyedOutMaterial = nullptr;
    /// Multiplies each colour of a greyed-out item that has no `greyedOutMaterial`.
    Color greyedOutColor = Color::Gray;
    /// The animator's flag that is set while the model moves.
    std::string walkAnimationName;
    /// Shown even on a cell that a cloud covers.
    bool visibleInClouds = false;
    /// How far the model leans towards a matching item dragged next to it, in world units.
    float TugDistance = 0.25f;
    /// How fast it leans, in world units a second.
    float TugSpeed = 2.5f;

    // Found when it is created
    Ref<Animator> animator;
    /// Of the model, around the item's position.
    Bounds localBounds;
    float radius = 0;

protected:
    void OnCreated() override;

private:
    friend Description<BaseItemRendererScript>;

    struct Tint {
        Ref<Material> material;
        Color original;
    };
    struct MeshMaterials {
        Ref<MeshRenderer> renderer;
        std::vector<Material*> originals;
    };

    void OnUpdate() override;
    void MeasureModel();
    void CollectMaterials(bool usesBlobShadow);
    void AddBlobShadow();
    void FollowCell();
    void Present(bool shown, bool usable);

    void SetModelScale(float scale);
    void SetWalking(bool walking);
    void Face(Vector3 direction);
    Routine Bounce();
    Routine Pulse(float time);
    Routine WalkPath(std::vector<Vector2Int> path, float timePerStep, bool revertPosition, bool faceDirection,
                     float delay, bool visibility);

    /// The model's turn in degrees about the vertical; the saved turn replaces it.
    float _modelRotation = 0;

    Ref<SceneObject> _spawnedEffect;
    Ref<SceneObject> _blobShadow;
    Ref<BoxCollider> _collider;
    std::vector<Tint> _tints;
    std::vector<MeshMaterials> _meshMaterials;
    RoutineHandle _scaleAnimation;
    bool _visible = true;
    bool _greyedOut = false;
};
