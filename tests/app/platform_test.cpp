#include "error_box_spy.h"
#include "messages.h"
#include "qt_clock.h"
#include "qt_sounds.h"
#include "qt_text.h"
#include "translations.h"
#include "user_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(QtText, WindowsBytesCrossToQtAndBack) {
    const std::string bytes = "\xC8"
                              "a\x9E"
                              "o\xBE\xE1";
    EXPECT_EQ(toQt(bytes), QStringLiteral("Čažoľá"));
    bool lossless = false;
    EXPECT_EQ(fromQt(QStringLiteral("Čažoľá"), &lossless), bytes);
    EXPECT_TRUE(lossless);
}

TEST(QtText, CharactersOutsideTheCodePageAreToldNotCrashed) {
    bool lossless = true;
    EXPECT_EQ(fromQt(QStringLiteral("ñ€😀"), &lossless), "?\x80?");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(cp1250Char(U'ñ'), std::nullopt);
    EXPECT_EQ(cp1250Char(U'ť'), std::optional<char>('\x9D'));
}

TEST(HandlerGuard, ErrorsEndTheHandlerAndAreShown) {
    ErrorBoxSpy spy;
    bool after = false;
    EXPECT_FALSE(runHandler(nullptr, [&] {
        throw UserError::notValidInteger("12a");
        after = true;
    }));
    EXPECT_FALSE(runHandler(nullptr, [] { throw std::out_of_range("vector"); }));
    EXPECT_FALSE(runHandler(nullptr, [] { throw std::bad_alloc(); }));
    EXPECT_FALSE(runHandler(nullptr, [] { throw 7; }));
    EXPECT_TRUE(runHandler(nullptr, [] {}));
    EXPECT_FALSE(after);
    EXPECT_EQ(spy.texts,
              (QStringList{QStringLiteral("„12a“ nie je platné celé číslo."),
                           QStringLiteral("Nastala neočakávaná chyba: vector"),
                           QStringLiteral("Na túto činnosť nie je dosť pamäte. Zatvorte iné programy, "
                                          "alebo vyberte menšie cvičenie."),
                           QStringLiteral("Nastala neočakávaná chyba.")}));
}

TEST(QtClock, TicksWhileRunning) {
    QtClock clock(10, Qt::PreciseTimer);
    int ticks = 0;
    clock.onTick = [&] { ++ticks; };
    EXPECT_FALSE(clock.isRunning());
    clock.start();
    EXPECT_TRUE(clock.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    clock.stop();
    const int stopped = ticks;
    QTest::qWait(50);
    EXPECT_EQ(ticks, stopped);
    clock.setInterval(250);
    EXPECT_EQ(clock.interval(), 250);
}

TEST(QtClock, TickArrivingWhileTheLastOneRunsIsDropped) {
    QtClock clock(10, Qt::PreciseTimer);
    int ticks = 0;
    clock.onTick = [&] {
        ++ticks;
        clock.tick(); // as if the event loop of a message box delivered the next one
    };
    clock.tick();
    EXPECT_EQ(ticks, 1);
    clock.tick();
    EXPECT_EQ(ticks, 2);
}

// A short silent wave file, enough for the player to load.
QByteArray silentWave() {
    QByteArray data;
    auto u32 = [&](quint32 v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 samples = 800;
    data.append("RIFF");
    u32(36 + samples * 2);
    data.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    data.append("data");
    u32(samples * 2);
    data.append(QByteArray(static_cast<int>(samples * 2), '\0'));
    return data;
}

class QtSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QDir().mkdir(QStringLiteral("Zvuky"));
    }
    void TearDown() override { QDir::setCurrent(before_); }
    void write(const QString& name) {
        QFile file(QStringLiteral("Zvuky/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(silentWave());
    }

    QTemporaryDir dir_;
    QString before_;
};

// A user who turned the sounds off can still practise: a missing or broken
// keystroke or error sound is told once, and that sound stays silent.
TEST_F(QtSoundsTest, AMissingOrBrokenSoundIsToldAndTheProgramGoesOnSilent) {
    const auto path = [&](const char* name) {
        return QDir(dir_.path()).absoluteFilePath(QString::fromUtf8(name)).toStdString();
    };
    {
        write(QStringLiteral("Dobre.wav"));
        QtSounds sounds;
        EXPECT_EQ(sounds.startNotice(), messages::soundMissing(path("Zvuky/Zle.wav"), FileFault::Missing));
        sounds.playError();
        sounds.playKeystroke();
        EXPECT_EQ(sounds.playCount("Zvuky/Dobre.wav"), 1);
    }
    {
        QFile broken(QStringLiteral("Zvuky/Zle.wav"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF\x04\x00\x00\x00WAVE");
        broken.close();
        QFile::remove(QStringLiteral("Zvuky/Dobre.wav"));
        QtSounds sounds;
        EXPECT_EQ(sounds.startNotice(), messages::soundMissing(path("Zvuky/Dobre.wav"), FileFault::Missing) +
                                            "\n" + messages::soundNotValid(path("Zvuky/Zle.wav")));
    }
    write(QStringLiteral("Dobre.wav"));
    write(QStringLiteral("Zle.wav"));
    EXPECT_EQ(QtSounds().startNotice(), "");
}

TEST_F(QtSoundsTest, BeatsPlayFromTheirFilesAndAMissingOneIsAnError) {
    write(QStringLiteral("Dobre.wav"));
    write(QStringLiteral("Zle.wav"));
    write(QStringLiteral("Nízko.wav"));
    QtSounds sounds;
    sounds.playKeystroke();
    sounds.playError();
    sounds.playBeat("Zvuky/Nízko.wav");
    sounds.playBeat("Zvuky/Nízko.wav");
    EXPECT_EQ(sounds.playCount("Zvuky/Dobre.wav"), 1);
    EXPECT_EQ(sounds.playCount("Zvuky/Zle.wav"), 1);
    EXPECT_EQ(sounds.playCount("Zvuky/Nízko.wav"), 2);
    try {
        sounds.playBeat("Zvuky/Vysoko.wav");
        ADD_FAILURE() << "the missing beat was not told";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  messages::soundMissing(QDir(dir_.path()).absoluteFilePath("Zvuky/Vysoko.wav").toStdString(),
                                         FileFault::Missing));
    }
    EXPECT_EQ(sounds.playCount("Zvuky/Vysoko.wav"), 0);
    EXPECT_NO_THROW(sounds.playBeat("Zvuky/Vysoko.wav")) << "a missing beat is told once, not at every beat";
    EXPECT_EQ(sounds.playCount("Zvuky/Vysoko.wav"), 0);
    write(QStringLiteral("Vysoko.wav"));
    sounds.playBeat("Zvuky/Vysoko.wav");
    EXPECT_EQ(sounds.playCount("Zvuky/Vysoko.wav"), 1) << "the file put back plays";
}

TEST(Translations, QtSpeaksSlovak) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otvoriť"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Áno"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nie"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušiť"));
}

} // namespace
