#pragma once

#include "platform/AudioOutput.h"

/// Opens the machine's sound device through SDL2_mixer. Without one it logs why and gives null: the game plays on in
/// silence.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();
