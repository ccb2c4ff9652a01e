/*
 * A new message takes the first empty slot; with none left, the lines shift up and it takes the
 * last. Adding and scrolling both restart the timer that ageing counts.
 */
#include "world/messages.h"

#include "world/cp1252.h"

namespace ek {

void AddMessage(WorldState& w, std::string_view utf8)
{
    int slot = 0;
    while (slot < MessageLines && !w.MessageLine[slot].Empty())
        ++slot;
    if (slot == MessageLines) {
        ScrollMessages(w);
        slot = MessageLines - 1;
    }
    char text[MessageText::Capacity];
    const size_t n = Utf8ToCp1252Into(utf8, text, sizeof text);
    w.MessageLine[slot].Set(std::string_view(text, n));
    w.MessageTimer = 0;
}

void ScrollMessages(WorldState& w)
{
    for (int k = 0; k < MessageLines - 1; ++k)
        w.MessageLine[k] = w.MessageLine[k + 1];
    w.MessageLine[MessageLines - 1].Clear();
    w.MessageTimer = 0;
}

void AgeMessages(WorldState& w)
{
    w.MessageTimer = uint8_t(w.MessageTimer + 1);
    // Holds only for a timer that came in at 25 or more; the scroll at 25 resets it to 0.
    if (w.MessageTimer > 25)
        w.MessageTimer = 0;
    if (w.MessageTimer == 25)
        ScrollMessages(w);
}

} // namespace ek
