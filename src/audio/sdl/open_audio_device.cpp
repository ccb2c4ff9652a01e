/*
 * Open signals failure with a null pointer and fills in the text printed here; the caller owns
 * whichever device comes back.
 */
#include "audio/sdl/open_audio_device.h"

#include <cstdio>
#include <string>

#include "audio/sdl/sdl_mixer_audio.h"
#include "audio/silent_audio.h"

namespace ek {

std::unique_ptr<AudioDevice> OpenAudioDevice()
{
    std::string failure;
    if (std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Open(failure))
        return mixer;
    std::fprintf(stderr, "emberkeep: kein Ton (%s); das Spiel läuft ohne Ton weiter\n", failure.c_str());
    return std::make_unique<SilentAudio>();
}

} // namespace ek
