// The JSON dump names every member and field, keeps texts readable (umlauts, quotes, control bytes)
// and carries the digest and what the shell was asked to do.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "digest_file.h"
#include "headless_runner.h"
#include "world/cp1252.h"
#include "world/world_digest.h"
#include "world_dump.h"

namespace ek {
namespace {

// Plants telling values in the world and the shell, dumps them, and reads the text back with Qt's
// parser, so bad escaping fails as a parse error and a lost value as a mismatch.
TEST(WorldDump, ParsesBackWithEveryTableAndField)
{
    HeadlessOptions o;
    o.lenientMusic = true;
    const auto h = MakeHeadlessGame(o);
    WorldState& w = h->game.w;
    w.GameState = StateCredits;
    w.ViewX = -4500;
    // The last field of the map, so a dump that stops one short is noticed.
    w.TileMap[MapFields - 1] = 13;
    w.ObjectTable[100].walkPhase = -7;
    w.ObjectTable[100].target = NoTarget;
    w.Players[1].score = 65535;
    // The world holds names as single-byte CP1252, so the ü is converted on the way in and must
    // come back as UTF-8.
    w.Players[1].name.Set(Utf8ToCp1252("Jürgen"));
    // Quotes, the tab and the byte 0x01 may not stand raw inside a JSON string; the parser accepts
    // this text only if each is escaped.
    w.MessageLine[2].Set("Er sagt \"Halt!\"\t\x01");
    w.LevelInfo.briefing[4].Set(Utf8ToCp1252("Öffne das Tor."));
    w.Hiscores[10].level = 25;
    // Set before the message is shown, because the window record is expected to carry tick 3.
    h->platform.SetTick(3);
    h->platform.SetCaption("Ebene 1");
    h->platform.ShowMessage("Du brauchst den Schlüssel!", "Emberkeep");
    h->audio.PlayEffect("sound/heal.wav");

    const std::string text = DumpWorldJson(w, h->platform, h->audio);
    QJsonParseError error;
    // A failed parse gives an empty object, hence the check of the error before any lookup.
    const QJsonObject d = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    EXPECT_EQ(d["GameState"].toInt(), StateCredits);
    EXPECT_EQ(d["ViewX"].toInt(), -4500);
    EXPECT_EQ(d["KeyState"].toArray().size(), KeyCodes);
    EXPECT_EQ(d["TileMap"].toArray().size(), MapFields);
    EXPECT_EQ(d["TileMap"].toArray()[MapFields - 1].toInt(), 13);
    EXPECT_EQ(d["LightMap"].toArray().size(), MapFields);
    const QJsonArray objects = d["ObjectTable"].toArray();
    // Stops the test on a wrong count, before slot 100 is read.
    ASSERT_EQ(objects.size(), ObjectSlots);
    const QJsonObject last = objects[100].toObject();
    // Asks for presence, not value: a missing key would read as 0, just like a field that is
    // really zero.
    for (const char* field : {"reserved", "x", "y", "active", "walkPhase", "stepCount", "health", "strength", "row",
                              "col", "destX", "destY", "frame", "type", "cooldown", "target"})
        EXPECT_TRUE(last.contains(field)) << field;
    EXPECT_EQ(last["walkPhase"].toInt(), -7);
    EXPECT_EQ(last["target"].toInt(), 255);
    const QJsonObject p2 = d["Players"].toArray()[1].toObject();
    // The largest unsigned 16-bit value; written as signed it would come out as -1.
    EXPECT_EQ(p2["score"].toInt(), 65535);
    EXPECT_EQ(p2["name"].toString().toStdString(), "Jürgen");
    EXPECT_EQ(d["MessageLine"].toArray().size(), MessageLines);
    EXPECT_EQ(d["MessageLine"].toArray()[2].toString().toStdString(), "Er sagt \"Halt!\"\t\x01");
    const QJsonObject info = d["LevelInfo"].toObject();
    ASSERT_EQ(info["briefing"].toArray().size(), BriefingLines);
    EXPECT_EQ(info["briefing"].toArray()[4].toString().toStdString(), "Öffne das Tor.");
    EXPECT_TRUE(info.contains("name") && info.contains("footer"));
    EXPECT_EQ(d["Hiscores"].toArray().size(), HiscoreEntries);
    EXPECT_EQ(d["Hiscores"].toArray()[10].toObject()["level"].toInt(), 25);
    // State and digest are compared as hex text, since a JSON number read as a double is exact
    // only up to 2^53.
    EXPECT_EQ(d["Random"].toObject()["state"].toString().toStdString(), FormatHex64(w.Random.state));
    EXPECT_EQ(d["Digest"].toString().toStdString(), FormatHex64(WorldDigest(w)));

    const QJsonObject shell = d["shell"].toObject();
    EXPECT_EQ(shell["caption"].toString().toStdString(), "Ebene 1");
    // The test never sets the music check or the timer, so these two show how a fresh headless
    // game starts.
    EXPECT_TRUE(shell["checks"].toObject()["musik"].toBool());
    EXPECT_TRUE(shell["timerRunning"].toBool());
    const QJsonObject shown = shell["windows"].toArray()[0].toObject();
    EXPECT_EQ(shown["kind"].toString(), "message");
    EXPECT_EQ(shown["text"].toString().toStdString(), "Du brauchst den Schlüssel!");
    EXPECT_EQ(shown["tick"].toInt(), 3);
    EXPECT_EQ(shell["sounds"].toArray()[0].toObject()["file"].toString(), "sound/heal.wav");
}

} // namespace
} // namespace ek
