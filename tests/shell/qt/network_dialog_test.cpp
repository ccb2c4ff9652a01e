// The network dialog: what its choices enable and the firewall note they give, and the way from the
// menu through OK to the host's waiting screen over a real UDP port; the window's network timer.
#include <QApplication>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "net/enet/enet_link.h"
#include "render/panels.h"
#include "shell/qt/main_window.h"
#include "shell/qt/network_dialog.h"
#include "shell/qt/ui_fixture.h"
#include "support/text_frame.h"
#include "world/io_error.h"

namespace ek {
namespace {

TEST(NetworkDialog, ChoicesEnableTheirFieldsAndNameThePortToOpen)
{
    GameFolderCopy folder(GameFiles());
    QtPlatform platform;
    SilentAudio audio;
    Game game{platform, audio};
    NetworkDialog dialog{game, nullptr};
    auto* host = Control<QGroupBox>(dialog, "hostGroup");
    auto* join = Control<QGroupBox>(dialog, "joinGroup");
    auto* note = Control<QLabel>(dialog, "firewallNote");
    const QString text = QStringLiteral("Wer das Spiel eröffnet, muss den UDP-Port %1 durch seine Firewall lassen.");
    EXPECT_TRUE(host->isEnabled());
    EXPECT_FALSE(join->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, "chooseMapButton")->isEnabled());
    EXPECT_EQ(note->text(), text.arg(27960));
    Control<QSpinBox>(dialog, "portSpin")->setValue(28000);
    EXPECT_EQ(note->text(), text.arg(28000));
    Control<QRadioButton>(dialog, "ownLevelRadio")->click();
    EXPECT_TRUE(Control<QPushButton>(dialog, "chooseMapButton")->isEnabled());

    // A guest opens nothing himself: the note names the host's port his address reaches.
    Control<QRadioButton>(dialog, "joinRadio")->click();
    EXPECT_FALSE(host->isEnabled());
    EXPECT_TRUE(join->isEnabled());
    auto* address = Control<QLineEdit>(dialog, "addressEdit");
    for (const auto& [typed, port] :
         {std::pair{"burg.example", 27960}, {"10.0.0.2:31000", 31000}, {"[::1]:2000", 2000}, {"kaputt:99999", 27960}}) {
        address->setText(QString::fromLatin1(typed));
        EXPECT_EQ(note->text(), text.arg(port)) << typed;
    }

    auto* name = Control<QLineEdit>(dialog, "nameEdit");
    QTest::keyClicks(name, QStringLiteral("Sechzehn Zeichen"));
    EXPECT_EQ(name->text(), QStringLiteral("Sechzehn Zeiche"));
    const NetworkSettings s = dialog.Settings();
    EXPECT_FALSE(s.host);
    EXPECT_EQ(s.address, "kaputt:99999");
    EXPECT_EQ(s.port, 28000);
    EXPECT_TRUE(s.ownLevel);
    EXPECT_EQ(s.mapPath, "Rivaver.map");
    EXPECT_EQ(s.name, "Sechzehn Zeiche");
}

// A UDP port nobody uses just now (the kernel's choice, always above 1023).
uint16_t FreeUdpPort()
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof a;
    uint16_t port = 0;
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    if (s >= 0)
        close(s);
    return port;
}

// Where the waiting line's ink is, in the window's picture and in the line drawn alone.
bool SameInkInRows(const QImage& shown, const OffscreenFrame& alone, int32_t top, int32_t bottom)
{
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = 0; x < alone.width; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != (alone.Row(y)[x] & 0xFFFFFFu))
                return false;
    return true;
}

TEST(NetworkDialogRun, HostingFromTheMenuShowsTheWaitingScreen)
{
    GameFolderCopy folder(GameFiles());
    const uint16_t port = FreeUdpPort();
    ASSERT_GE(port, 1024);
    bool netTimerInDialog = false, gameTimerInDialog = true;
    Shell* running = nullptr;
    ModalCloser closer([&](QDialog& d) {
        auto* dialog = qobject_cast<NetworkDialog*>(&d);
        if (!dialog) {
            d.accept();
            return;
        }
        netTimerInDialog = running->mainWindow->NetworkTimer().isActive();
        gameTimerInDialog = running->mainWindow->GameTimer().isActive();
        Control<QSpinBox>(d, "portSpin")->setValue(port);
        Control<QRadioButton>(d, "deathmatchRadio")->click();
        Control<QPushButton>(d, "okButton")->click();
    });
    net::EnetNetwork network;
    Shell shell;
    running = &shell;
    shell.game->network = &network;
    MainWindow& window = *shell.mainWindow;
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    // The player of the last game is the one who goes online.
    shell.game->w.Players[0].name.Set("Anna");
    shell.game->w.Players[0].present = 1;
    shell.game->w.Players[0].heroClass = 0;

    window.Checks().Item("NetworkGame")->trigger();
    ASSERT_EQ(shell.platform.ErrorCount(), 0) << shell.platform.LastError();
    EXPECT_TRUE(netTimerInDialog);
    EXPECT_FALSE(gameTimerInDialog);
    ASSERT_TRUE(shell.game->netGame);
    const NetworkSettings& s = shell.game->netGame->settings;
    EXPECT_TRUE(s.host);
    EXPECT_EQ(s.port, port);
    EXPECT_TRUE(s.deathmatch);
    EXPECT_EQ(s.name, "Anna");
    EXPECT_FALSE(s.maleHero);

    window.OnTimer();
    EXPECT_EQ(shell.game->netGame->phase, NetPhase::Connecting);
    const QImage& shown = window.PaintArea()->Picture();
    OffscreenFrame alone;
    test::CreateTextFrame(alone, shell.game->w.ViewWidth, shell.game->w.ViewHeight);
    const int32_t y = shell.game->w.ViewHeight / 2 + 20;
    DrawCentredText(shell.game->w, alone, y, 12, "Warte auf einen Mitspieler an Port " + std::to_string(port) + "…");
    ASSERT_GE(shown.height(), alone.height);
    EXPECT_TRUE(SameInkInRows(shown, alone, y, y + 16));
}

// A line whose every poll fails, as a broken network device would.
class FailingConnection : public net::Connection {
public:
    void Send(net::Channel, std::span<const uint8_t>) override {}
    bool Receive(std::vector<uint8_t>&) override { return false; }
    bool Closed() const override { return false; }
    void Poll(uint32_t) override { throw IoError("Das Netz ist weg."); }
    bool Connected() const override { return false; }
    uint32_t RoundTripMs() const override { return 0; }
    uint64_t BytesSent() const override { return 0; }
    uint16_t LocalPort() const override { return 0; }
    void Disconnect() override {}
};

class FailingNetwork : public net::Network {
public:
    std::unique_ptr<net::Connection> Listen(uint16_t) override { return std::make_unique<FailingConnection>(); }
    std::unique_ptr<net::Connection> Connect(const std::string&, uint16_t) override
    {
        return std::make_unique<FailingConnection>();
    }
    uint32_t NowMs() override { return 0; }
};

// The network timer runs on under the modal windows of the game's tick, its error box among them: a
// failure every time is one box at a time, never a box inside a box.
TEST(NetworkTimer, FailingEveryTimeShowsOneErrorBoxAtATime)
{
    GameFolderCopy folder(GameFiles());
    int mostBoxes = 0;
    int polls = 0;
    ModalCloser closer([&](QDialog& d) {
        int boxes = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            boxes += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
        mostBoxes = std::max(mostBoxes, boxes);
        // A player takes a while to read a box: several network timer events pass under it. Boxes that
        // pile up are all closed, so that the test ends.
        if (!qobject_cast<QMessageBox*>(&d) || ++polls % 8 == 0 || mostBoxes > 1)
            d.accept();
    });
    FailingNetwork network;
    Shell shell;
    shell.game->network = &network;
    shell.mainWindow->show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    HostNetworkGame(*shell.game, NetworkSettings{});
    EXPECT_TRUE(shell.mainWindow->NetworkTimer().isActive());
    EXPECT_EQ(shell.mainWindow->NetworkTimer().interval(), 20);
    // The game's tick meets the failure first; the network timer meets it again under that box.
    shell.mainWindow->OnTimer();
    EXPECT_GT(shell.platform.ErrorCount(), 1);
    EXPECT_EQ(shell.platform.LastError(), "Das Netz ist weg.");
    EXPECT_EQ(mostBoxes, 1);
    LeaveNetworkGame(*shell.game);
}

} // namespace
} // namespace ek
