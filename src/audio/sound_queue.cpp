/*
 * Keeps one pending effect in the world state: QueueSound lets offers compete by priority, and
 * PlayQueuedSound plays the winner and reopens the contest.
 */
#include "audio/sound_queue.h"

#include <string>

#include "audio/audio_device.h"

namespace ek {

void QueueSound(WorldState& w, uint8_t priority, std::string_view name)
{
    if (priority <= w.PendingPriority)
        return;
    w.PendingPriority = priority;
    w.PendingSound.Set(name);
}

void QueueSound(WorldState& w, const SoundEffect& effect) { QueueSound(w, effect.priority, effect.file); }

void PlayQueuedSound(WorldState& w, AudioDevice& audio, const MenuChecks& checks)
{
    if (checks.sound && w.PendingPriority > 0) {
        char path[6 + 32] = "sound/";
        const std::string_view name = w.PendingSound.View();
        name.copy(path + 6, name.size());
        path[6 + name.size()] = '\0';
        audio.PlayEffect(path);
    }
    // Only the priority marks the queue as empty; the old name stays until the next accepted
    // offer.
    w.PendingPriority = 0;
}

} // namespace ek
