#pragma once

#include "engine/render/FlatRenderer.h"

class Sprite;

/// Throws out sprites that pop in, fly and fade. They stay where they were born when the object moves on.
/// A `Vector2` field is a range from which each particle draws its own value; the game's `Random` is left alone.
class ParticleSystem : public FlatRenderer {
public:
    /// Starts again, with the systems below it, keeping the particles that are in the air.
    void Play();
    /// Stops emitting, with the systems below it. The particles live out their time.
    void Stop();
    /// True while it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(QuadList& list, const CameraView& view) const override;

    /// Each particle takes one of these, picked at random.
    std::vector<Sprite*> sprites;
    /// Each particle is tinted with one of these, picked at random; empty leaves them white.
    std::vector<Color> colors;

    /// Particles thrown out at once at the start of each `duration`.
    int burst = 0;
    /// Particles a second, spread over each `duration`; 0 emits only the `burst`.
    float rate = 0;
    /// Seconds of one round of emitting; `rate` stops after it unless `loop` is set.
    float duration = 1;
    /// Starts a new round, with its `burst`, each `duration`, until `Stop` or the object is switched off.
    bool loop = false;
    /// Starts emitting whenever the object is switched on; off waits for `Play`.
    bool playOnEnable = true;
    /// Destroys its object once it and the systems below it have played out.
    bool destroyWhenDone = false;

    /// They are born within this distance of the object.
    float radius = 0;
    /// Degrees away from the object's up axis: [0, 180] is every way and 90 a flat ring.
    Vector2 spread{0, 180};
    /// Range of launch speeds, in world units a second, scaled with the object.
    Vector2 speed{1, 1};
    /// Range of lifetimes, in seconds; a particle fades out over the last third of it.
    Vector2 life{1, 1};
    /// Range of particle widths at birth, in world units, scaled with the object.
    Vector2 size{0.3f, 0.3f};
    /// Degrees a second. Particles that spin also start at any angle.
    Vector2 spin{0, 0};
    /// The size at death as a share of the size at birth.
    float endScale = 1;
    /// Downward acceleration.
    float gravity = 0;
    /// How fast the air slows them, per second.
    float drag = 0;
    /// 1 adds light in place of covering.
    float additive = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
        const Sprite* sprite;
    };

    void Restart();
    void Emit(float seconds);
    void Spawn(int count);
    void Advance(float seconds);
    bool HasPlayedOut() const;
    float Roll(Vector2 range = {0, 1});
    Vector3 RollDirection(Vector2 degreesFromUp, float heading);
    template <class T>
    T RollOne(const std::vector<T>& choices, T fallback);

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _hasPlayed = false;
    bool _burstIsDue = false;
    float _elapsed = 0;
    /// The fraction of a particle that `rate` has yet to pay out.
    float _owed = 0;
    /// The way the last particle flew, in radians round the up axis.
    float _heading = 0;
    std::uint32_t _dice = 1;
};
