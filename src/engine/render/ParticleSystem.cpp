/*
 * Emits, moves and draws short-lived sprites that turn to the camera. Restart arms a run;
 * OnLateUpdate then ages the living particles before Emit adds new ones through Spawn, and Draw
 * derives size and fade from each one's age. Chance comes from a generator of the system's own,
 * seeded in OnCreated, which must run before anything rolls.
 */
#include "engine/render/ParticleSystem.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/camera/CameraView.h"
#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

DESCRIBE(ParticleSystem)
    .Field("sprites", &ParticleSystem::sprites, FieldFlags::Required)
    .Field("colors", &ParticleSystem::colors)
    .Field("burst", &ParticleSystem::burst)
    .Field("rate", &ParticleSystem::rate)
    .Field("duration", &ParticleSystem::duration)
    .Field("loop", &ParticleSystem::loop)
    .Field("playOnEnable", &ParticleSystem::playOnEnable)
    .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
    .Field("radius", &ParticleSystem::radius)
    .Field("spread", &ParticleSystem::spread)
    .Field("speed", &ParticleSystem::speed)
    .Field("life", &ParticleSystem::life)
    .Field("size", &ParticleSystem::size)
    .Field("spin", &ParticleSystem::spin)
    .Field("endScale", &ParticleSystem::endScale)
    .Field("gravity", &ParticleSystem::gravity)
    .Field("drag", &ParticleSystem::drag)
    .Field("additive", &ParticleSystem::additive)
    .Method("Play", &ParticleSystem::Play)
    .Method("Stop", &ParticleSystem::Stop);

namespace {

constexpr int MostParticles = 1000;
// As shares of a particle's life.
constexpr float PopIn = 0.15f;
constexpr float FadeOut = 0.35f;
/// Particles are drawn this much nearer than they are, so that the model they surround does not swallow them.
constexpr float Pull = 0.8f;
constexpr float FullTurn = 2 * Maths::Pi;
/// Turning by this from one particle to the next spreads any number of them evenly, where chance would clump them.
constexpr float GoldenAngle = 2.39996f;

GameStatic<std::uint32_t> systemsCreated;

} // namespace

void ParticleSystem::Play() {
    // Restart leaves living particles alone, so those of an earlier run finish beside the new
    // ones.
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    // Ends only the emission; particles already in the air live out their time.
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        system->_emitting = false;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{Owner().Position()};
    // Size runs between `size` and `size` times endScale, so the larger of the two covers the
    // whole life. With no particles the bounds stay at the owner's position.
    for (const Particle& particle : _particles)
        bounds.Encapsulate(Bounds{particle.position, Vector3(particle.size * std::max(1.0f, endScale))});
    return bounds;
}

void ParticleSystem::Draw(QuadList& list, const CameraView& view) const {
    const Matrix4 pull = view.PullForward(Owner().Position(), Pull);
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        // Grows from nothing during the first 15% of life while also moving towards endScale. With
        // size 0.2 and endScale 2, the side at t = 0.15 is 0.2 * 1.15 = 0.23.
        const float side = particle.size * Maths::Lerp(1, endScale, t) * Maths::SmoothStep(0, 1, t / PopIn);
        // Opaque until t = 0.65, half clear at 0.825 and gone at 1.
        const Color fade = Color::White.WithAlpha(Maths::Clamp01((1 - t) / FadeOut));

        Matrix4 pose = glm::mat4_cast(view.Rotation() * Maths::AngleAxis(particle.angle, ForwardAxis));
        pose *= side / PixelsPerUnit;
        // Must follow the scaling, which multiplied the whole matrix, its last element included;
        // this sets that back to 1.
        pose[3] = Vector4(particle.position, 1);
        list.SetTransform(pull * pose);
        // The square is 100 pixels wide and the pose scales by side / 100, so it ends up `side`
        // units wide.
        list.AddSprite(Rect{}.Expanded(PixelsPerUnit / 2), *particle.sprite,
                       particle.color * MaterialIn(0).color * fade, {.additive = additive});
    }
}

void ParticleSystem::OnCreated() {
    constexpr std::uint32_t Scatter = 0x9E3779B9;
    // Multiplying by an odd number, modulo 2^32, gives each count a different seed and throws
    // neighbouring counts far apart, so systems created together do not look alike.
    _dice = ++systemsCreated * Scatter;
    _heading = Roll({0, FullTurn});
}

void ParticleSystem::OnEnabled() {
    FlatRenderer::OnEnabled();
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisabled() {
    FlatRenderer::OnDisabled();
    _emitting = false;
    // Without this, old particles would reappear in mid-air when the system is enabled again.
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) {
        // Advancing comes first, so that new particles are drawn once at age 0, where they were
        // spawned.
        Advance(Time::DeltaTime());
        Emit(Time::DeltaTime());
    } else if (destroyWhenDone && HasPlayedOut()) {
        Destroy(Owner());
    }
}

void ParticleSystem::Restart() {
    _emitting = _hasPlayed = _burstIsDue = true;
    _elapsed = _owed = 0;
}

void ParticleSystem::Emit(float seconds) {
    if (!_emitting)
        return;
    // Taken once per run, or once per round of a loop.
    if (std::exchange(_burstIsDue, false))
        Spawn(burst);

    // Carries the fraction over between frames: at a rate of 20 and frames of 0.016 s, 0.32 is
    // owed each time, so the fourth frame reaches 1.28, spawns one and keeps 0.28. Without a loop,
    // time past `duration` is cut off, so a long last frame adds no extra particles.
    _owed += rate * (loop ? seconds : std::min(seconds, duration - _elapsed));
    const int due = Maths::FloorToInt(_owed);
    _owed -= due;
    Spawn(due);

    _elapsed += seconds;
    if (loop && _elapsed >= duration) {
        _elapsed = 0;
        _burstIsDue = true;
    }
    // A single run with no rate ends here at once, having given its burst.
    _emitting = loop || (rate > 0 && _elapsed < duration);
}

void ParticleSystem::Spawn(int count) {
    // Cuts the request to the room left: with 990 alive, a burst of 30 gives 10. A count of 0 or
    // less spawns nothing.
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        _heading = Maths::Repeat(_heading + GoldenAngle, FullTurn);
        // The absolute value keeps sizes and speeds from turning negative on a mirrored object.
        const float scale = std::abs(Owner().WorldScale().x);
        const Vector3 direction = Owner().Rotation() * RollDirection(spread, _heading);
        const Vector3 offset = RollDirection({0, 180}, Roll({0, FullTurn})) * radius;
        // The root draws the start points outwards: half of them lie beyond 0.71 of the radius.
        // Initializers in braces run in order, so a roll added or moved here changes every later
        // one.
        const Particle particle{.position = Owner().TransformPoint(offset * std::sqrt(Roll())),
                                .velocity = direction * Roll(speed) * scale,
                                .age = 0,
                                .life = Roll(life),
                                .size = Roll(size) * scale,
                                .angle = spin == Vector2(0) ? 0 : Roll({0, 360}),
                                .spin = Roll(spin),
                                .color = RollOne(colors, Color::White),
                                .sprite = RollOne<Sprite*>(sprites, nullptr)};
        // Draw dereferences the sprite and divides by the life, so a particle without either must
        // not get in.
        if (particle.sprite && particle.life > 0)
            _particles.push_back(particle);
    }
}

void ParticleSystem::Advance(float seconds) {
    // Exponential, so that two half steps slow a particle as much as one whole step; a drag of 2
    // over 0.5 s keeps about 37% of the speed.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removing at exactly `life` keeps the t in Draw below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

bool ParticleSystem::HasPlayedOut() const {
    // `_hasPlayed` keeps a system that has not been started yet from being destroyed as finished.
    return _hasPlayed && std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

float ParticleSystem::Roll(Vector2 range) {
    // A linear congruential generator, of which only the top 24 bits are any good.
    _dice = _dice * 1664525 + 1013904223;
    // 24 bits fit a float exactly, and dividing by 2^24 gives a share from 0 to just under 1. A
    // share of 0.5 in the range {2, 4} gives 3.
    return Maths::Lerp(range.x, range.y, static_cast<float>(_dice >> 8) / (1 << 24));
}

Vector3 ParticleSystem::RollDirection(Vector2 degreesFromUp, float heading) {
    // Rolls the height between the cosines rather than the angle itself, which spreads directions
    // evenly over the sphere instead of crowding them round the pole. From 0 to 60 degrees the
    // height lies between 1 and 0.5.
    const float height = Roll(glm::cos(degreesFromUp * Maths::Deg2Rad));
    // Makes the direction one unit long; the max keeps rounding from putting a negative number
    // under the root.
    const float outward = std::sqrt(std::max(0.0f, 1 - height * height));
    return {std::sin(heading) * outward, height, std::cos(heading) * outward};
}

template <class T>
T ParticleSystem::RollOne(const std::vector<T>& choices, T fallback) {
    // With 3 choices a roll of 0.5 gives 1.5 and so index 1. The remainder keeps the index in
    // range should the product round up to the size.
    return choices.empty() ? fallback : choices[static_cast<size_t>(Roll() * choices.size()) % choices.size()];
}
