#pragma once

#include "engine/audio/synthesis/Score.h"
#include "engine/content/Asset.h"

#include <memory>

template <typename T>
class Task;

/// A sound or a piece of music. Its samples are made from its score, away from the frames, when they are first wanted.
class AudioClip : public Asset, public Score {
public:
    AudioClip();
    ~AudioClip() override;

    /// Null until they are ready. Never waits.
    std::shared_ptr<const AudioSamples> Samples() const;

protected:
    void OnLoaded() override;
    /// Lets go of the samples, which music makes many megabytes of. Whoever still holds the clip gets them made anew.
    void OnUnloaded() override;

private:
    mutable std::unique_ptr<Task<std::shared_ptr<const AudioSamples>>> _synthesis;
};
