/*
 * Turns a key code or a pad button number into its German caption. Keys whose code yields the name
 * by arithmetic are handled first, the rest are looked up in a table, and a number without a name
 * is shown as itself, so a caption is never empty.
 */
#include "shell/input/key_names.h"

#include <array>
#include <string_view>

#include "shell/input/pad_events.h"

namespace ek {
namespace {

// One row of the key table. The search takes the first match from the top, so rows may stand in
// any order, but a code must not appear twice.
struct Named {
    uint8_t key;
    std::string_view name;
};

// The table keeps its columns as written.
// clang-format off
constexpr Named KeyNames[] = {
    {8, "Rücktaste"},      {9, "Tab"},          {13, "Enter"},         {16, "Umschalt"},      {17, "Strg"},
    {18, "Alt / AltGr"},   {19, "Pause"},       {20, "Feststell"},     {27, "Esc"},           {32, "Leertaste"},
    {33, "Bild hoch"},     {34, "Bild runter"}, {35, "Ende"},          {36, "Pos1"},          {37, "Cursor links"},
    {38, "Cursor hoch"},   {39, "Cursor rechts"}, {40, "Cursor runter"}, {44, "Druck"},        {45, "Einfg"},
    {46, "Entf"},          {91, "Windows"},     {92, "Windows rechts"}, {93, "Menü"},         {106, "Ziffernblock *"},
    {107, "Ziffernblock +"}, {109, "Ziffernblock -"}, {110, "Ziffernblock ,"}, {111, "Ziffernblock /"},
    {144, "Num"},          {145, "Rollen"},     {186, "Ü"},            {187, "+"},            {188, ","},
    {189, "-"},            {190, "."},          {191, "#"},            {192, "Ö"},            {219, "ß"},
    {220, "^"},            {221, "´"},          {222, "Ä"},            {226, "<"},
};
// clang-format on

constexpr std::array<std::string_view, PadButtonCount> ButtonCaptions = {
    "A",
    "B",
    "X",
    "Y",
    "Zurück",
    "Home",
    "Start",
    "linker Stick",
    "rechter Stick",
    "Schulter links",
    "Schulter rechts",
    "Steuerkreuz hoch",
    "Steuerkreuz runter",
    "Steuerkreuz links",
    "Steuerkreuz rechts",
    "Extra",
    "Paddel 1",
    "Paddel 2",
    "Paddel 3",
    "Paddel 4",
    "Touchpad",
};

} // namespace

std::string KeyCaption(uint8_t key)
{
    // Code 0 marks an action without a key.
    if (key == 0)
        return "keine";
    // For digits and capital letters the key code equals the character: 65 gives "A".
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, char(key));
    // 96 is the pad's 0, so 98 gives "Ziffernblock 2".
    if (key >= 96 && key <= 105)
        return "Ziffernblock " + std::string(1, char('0' + key - 96));
    // 112 gives "F1" and 135 gives "F24".
    if (key >= 112 && key <= 135)
        return "F" + std::to_string(key - 111);
    for (const Named& n : KeyNames)
        if (n.key == key)
            return std::string(n.name);
    return "Taste " + std::to_string(key);
}

std::string PadButtonCaption(uint8_t button)
{
    // The captions are indexed by the button's number and must keep PadButton's order; 21, one
    // past the last, gives "Knopf 21".
    return button < ButtonCaptions.size() ? std::string(ButtonCaptions[button]) : "Knopf " + std::to_string(button);
}

} // namespace ek
