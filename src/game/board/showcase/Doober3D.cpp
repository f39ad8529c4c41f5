/*
 * Moves a carried object along a spline by a progress value that grows from 0 to 1, with one curve
 * for the place and another for the scale. Init has to come first: it sets the markers, attaches
 * the object and raises _isInit, without which OnUpdate does nothing even while playing. Play,
 * Stop and DelayedPlay change only the progress and the playing flag, and OnUpdate turns these
 * into movement. The controller makes one carrier for each entry in its list and hands it to Init.
 */
#include "game/board/showcase/Doober3D.h"

#include "core/reflection/Describe.h"
#include "engine/animation/SplineFollower.h"
#include "engine/scene/Time.h"

DESCRIBE(Doober3D)
    .Field("DooberObjectAttachPoint", &Doober3D::DooberObjectAttachPoint)
    .Field("DooberObjectRoot", &Doober3D::DooberObjectRoot, FieldFlags::Required)
    .Field("MovementCurve", &Doober3D::MovementCurve)
    .Field("ScaleCurve", &Doober3D::ScaleCurve)
    .Field("Duration", &Doober3D::Duration)
    .Field("StartTarget", &Doober3D::StartTarget, FieldFlags::Required)
    .Field("EndTarget", &Doober3D::EndTarget, FieldFlags::Required)
    .Field("Loop", &Doober3D::Loop)
    .Method("Play", &Doober3D::Play)
    .Method("Stop", &Doober3D::Stop)
    .Method("SetPlayMode", &Doober3D::SetPlayMode)
    .Method("DelayedPlay", &Doober3D::DelayedPlay);

DESCRIBE(Doober3DController::Doober3DAsset)
    .Field("Doober3DTemplate", &Doober3DController::Doober3DAsset::Doober3DTemplate, FieldFlags::Required)
    .Field("StartDelay", &Doober3DController::Doober3DAsset::StartDelay)
    .Field("StartTarget", &Doober3DController::Doober3DAsset::StartTarget, FieldFlags::Required)
    .Field("EndTarget", &Doober3DController::Doober3DAsset::EndTarget, FieldFlags::Required)
    .Field("AttachedObject", &Doober3DController::Doober3DAsset::AttachedObject, FieldFlags::Required);

DESCRIBE(Doober3DController)
    .Field("Doober3DAssets", &Doober3DController::Doober3DAssets)
    .Method("StartAllDoobers", &Doober3DController::StartAllDoobers);

namespace {

// Keeps the division in OnUpdate defined for a Duration of 0, which then completes a trip within
// about a millisecond.
constexpr float ShortestDuration = 0.001f;

void CopyPose(const SceneObject& from, SceneObject& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

} // namespace

void Doober3D::Init(const SceneObject& startTarget, const SceneObject& endTarget, SceneObject& attachedObject,
                    float startDelay) {
    CopyPose(startTarget, *StartTarget);
    CopyPose(endTarget, *EndTarget);
    // The parent is set first, so that the local position centres the object on the root and the
    // world rotation gives it the end marker's turn.
    attachedObject.SetParent(DooberObjectRoot.Get());
    attachedObject.SetLocalPosition({});
    attachedObject.SetRotation(EndTarget->Rotation());
    // Scale zero hides the object until an update applies ScaleCurve.
    DooberObjectRoot->SetLocalScale({});
    _isInit = true;
    // A delay of 0 also goes through DelayedPlay; only a negative one schedules nothing.
    if (startDelay >= 0)
        DelayedPlay(startDelay);
}

void Doober3D::Play(bool startFromBeginning) {
    if (startFromBeginning)
        _progress = 0;
    _isPlaying = true;
}

void Doober3D::Stop(bool pauseCurrentTime) {
    if (!pauseCurrentTime)
        _progress = 0;
    _isPlaying = false;
}

void Doober3D::DelayedPlay(float startDelay) {
    CallAfter(startDelay, [this] { Play(true); });
}

void Doober3D::OnUpdate() {
    if (!_isPlaying || !_isInit)
        return;

    // Progress is a share of the trip: with a Duration of 0.5, a frame of 0.02 seconds adds 0.04,
    // so a trip takes about 25 frames.
    _progress += Time::DeltaTime() / std::max(ShortestDuration, Duration);
    if (_progress > 1) {
        // Past the end the object keeps the place and scale of its last update. Play(true) sends
        // it off again.
        if (!Loop)
            return;
        _progress = 0;
    }
    if (!DooberObjectAttachPoint)
        return;
    DooberObjectAttachPoint->SetFraction(MovementCurve.Evaluate(_progress));
    DooberObjectRoot->SetLocalScale(Vector3(ScaleCurve.Evaluate(_progress)));
}

// Both the carrier and its object are made at the start pose under this controller's object; Init
// then moves the object under the carrier's root. Each call makes a new set.
void Doober3DController::StartAllDoobers() {
    for (const Doober3DAsset& asset : Doober3DAssets) {
        const Placement start(asset.StartTarget->Position(), asset.StartTarget->Rotation(), &Owner());
        Doober3D* doober = Instantiate(asset.Doober3DTemplate, start);
        doober->Init(*asset.StartTarget, *asset.EndTarget, *Instantiate(asset.AttachedObject, start), asset.StartDelay);
    }
}
