/*
 * Plays effects and music through SDL_mixer. Open starts the library and hands a Backend to the
 * object; the Backend owns the effect cache and the open track, and its destructor shuts
 * everything down again. Effects are loaded on first use and then played from memory. Music is
 * opened, started, paused and resumed as separate steps, and a paused or finished track both
 * report as Stopped.
 */
#include "audio/sdl/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {

namespace {

constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int EffectChannel = 0;
constexpr int CachedEffects = 32;
constexpr int PathBytes = 256;

struct CachedEffect {
    char path[PathBytes] = {};
    Mix_Chunk* chunk = nullptr; // null: the file is missing or unreadable, and stays silent
};

// The mixer's own error texts are English and technical; the player is told the likely cause.
std::string MusicFailureText(const std::string& path)
{
    // Opening the file again tells a missing or forbidden file from one the mixer cannot read.
    // When it fails, errno is read with no other call in between.
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".mid") == 0 && !std::filesystem::exists(SoundFontPath))
            return std::string("Der Klangsatz \"") + SoundFontPath + "\" für die MIDI-Musik fehlt.";
        return "Die Datei ist keine lesbare Musikdatei.";
    }
    return SystemErrorText(errno);
}

void UseSoundFont()
{
    // Debian's mixer only honours a soundfont path of ours when forced to.
    SDL_SetHint("SDL_FORCE_SOUNDFONTS", "1");
    // A soundfont already named in the environment is left in place.
    if (!SDL_getenv("SDL_SOUNDFONTS"))
        SDL_setenv("SDL_SOUNDFONTS", SoundFontPath, 1);
    Mix_SetSoundFonts(SoundFontPath);
    if (!std::filesystem::exists(SoundFontPath))
        std::fprintf(stderr,
                     "emberkeep: die Klangbibliothek %s fehlt, die Musik bleibt stumm "
                     "(das Paket timgm6mb-soundfont installieren)\n",
                     SoundFontPath);
}

} // namespace

struct SdlMixerAudio::Backend {
    CachedEffect effects[CachedEffects];
    int effectCount = 0;
    Mix_Music* music = nullptr;
    bool loading = false;

    // Playback is halted first, then music and effects are freed while the mixer is still open,
    // and only then are the mixer and SDL's audio closed.
    ~Backend()
    {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music)
            Mix_FreeMusic(music);
        ForgetEffects();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Both callers halt the effect channel before this, so no chunk is freed while it sounds.
    void ForgetEffects()
    {
        for (int i = 0; i < effectCount; ++i) {
            if (effects[i].chunk)
                Mix_FreeChunk(effects[i].chunk);
            effects[i] = CachedEffect{};
        }
        effectCount = 0;
    }

    // Loads a file the first time it is asked for; later ticks find it here without touching the disk.
    Mix_Chunk* FindEffect(std::string_view path)
    {
        // The path must fit with its closing zero, so 255 bytes is the longest accepted.
        if (path.size() >= PathBytes)
            return nullptr;
        for (int i = 0; i < effectCount; ++i) {
            if (path == effects[i].path)
                return effects[i].chunk;
        }
        // A full cache is emptied as a whole: the 33rd different path stops the sounding effect,
        // drops all 32 entries and takes slot 0.
        if (effectCount == CachedEffects) {
            Mix_HaltChannel(EffectChannel);
            ForgetEffects();
        }
        // The entry counts even when loading fails. Its null chunk is then found on later calls,
        // so a missing file is not tried again until the cache is emptied.
        CachedEffect& e = effects[effectCount++];
        path.copy(e.path, path.size());
        e.path[path.size()] = '\0';
        e.chunk = Mix_LoadWAV(e.path);
        return e.chunk;
    }
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& failure)
{
    // Without this SDL takes over SIGINT and Ctrl+C no longer ends the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    UseSoundFont();
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No Backend exists yet, so what was started is undone by hand, after the error text has
        // been fetched.
        failure = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // One channel: a new effect always cuts off the one before.
    Mix_AllocateChannels(1);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::make_unique<Backend>()));
}

SdlMixerAudio::SdlMixerAudio(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

SdlMixerAudio::~SdlMixerAudio() = default;

void SdlMixerAudio::PlayEffect(std::string_view path)
{
    // A null chunk starts nothing, and the effect before it plays on.
    if (Mix_Chunk* chunk = backend_->FindEffect(path))
        Mix_PlayChannel(EffectChannel, chunk, 0);
}

MusicMode SdlMixerAudio::GetMusicMode()
{
    if (backend_->loading)
        return MusicMode::NotReady;
    if (backend_->music && Mix_PlayingMusic() && !Mix_PausedMusic())
        return MusicMode::Playing;
    return MusicMode::Stopped;
}

void SdlMixerAudio::StopMusic()
{
    // Pausing instead of halting keeps the position, so PlayMusicFile can go on from there.
    if (backend_->music && Mix_PlayingMusic() && !Mix_PausedMusic())
        Mix_PauseMusic();
}

void SdlMixerAudio::OpenMusic(const std::string& path)
{
    Backend& b = *backend_;
    // The old track is freed before the new one is looked at. If this throws, no track is open and
    // PlayMusicFile does nothing.
    if (b.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(b.music);
        b.music = nullptr;
    }
    Mix_ResumeMusic(); // a paused mixer would hold the next track as well
    if (!std::filesystem::exists(path))
        throw IoError("Die Musikdatei \"" + path + "\" fehlt.");
    b.loading = true;
    b.music = Mix_LoadMUS(path.c_str());
    b.loading = false;
    if (!b.music)
        throw IoError("Die Musikdatei \"" + path + "\" lässt sich nicht abspielen: " + MusicFailureText(path));
}

void SdlMixerAudio::PlayMusicFile()
{
    Backend& b = *backend_;
    if (!b.music)
        return;
    // A paused track resumes, a playing one is left alone, and a finished or new one starts from
    // the beginning without looping.
    if (Mix_PlayingMusic() && Mix_PausedMusic()) {
        Mix_ResumeMusic();
    } else if (!Mix_PlayingMusic() && Mix_PlayMusic(b.music, 0) != 0) {
        std::fprintf(stderr, "emberkeep: die Musik startet nicht: %s\n", Mix_GetError());
    }
}

void SdlMixerAudio::SetVolume(VolumeChannel channel, uint8_t percent)
{
    // Adding half of FullVolume rounds to the nearest level. With 100 as full and 128 as the
    // mixer's maximum, 20 percent gives (2560 + 50) / 100 = 26. Percentages above full are held at
    // full.
    const int level = (std::min<int>(percent, FullVolume) * MIX_MAX_VOLUME + FullVolume / 2) / FullVolume;
    if (channel == VolumeChannel::Effects)
        Mix_Volume(EffectChannel, level);
    else
        Mix_VolumeMusic(level);
}

// A negative time becomes 0; converted to Uint32 it would be a very long wait.
void SdlMixerAudio::Pause(int milliseconds) { SDL_Delay(milliseconds > 0 ? Uint32(milliseconds) : 0); }

int64_t SdlMixerAudio::Milliseconds() { return int64_t(SDL_GetTicks64()); }

} // namespace ek
