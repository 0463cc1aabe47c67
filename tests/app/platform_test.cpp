/*
 * Checks the parts that tie the program to Qt and the desktop: text crossing between Windows-1250
 * bytes and QString, the guard around event handlers, the clock, the sound player, Qt's
 * translations and the window icon. The sound tests share a fixture that makes a temporary folder
 * the current one, because sounds are named by relative paths under "Zvuky/", and what a test
 * writes there decides which sounds can load. The stalled-device test adds a pipe posing as the
 * sound card and a watchdog thread, so that a blocked play ends the run with a message.
 */
#include "app/qt_clock.h"
#include "app/qt_sounds.h"
#include "app/translations.h"
#include "app/window_icon.h"
#include "error_box_spy.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(QtText, WindowsBytesCrossToQtAndBack) {
    // The literal is broken after \xC8 because a hex escape swallows every hex digit that follows:
    // "\xC8a" would be read as the single value 0xC8A.
    const std::string bytes = "\xC8"
                              "a\x9E"
                              "o\xBE\xE1";
    EXPECT_EQ(toQt(bytes), QStringLiteral("Čažoľá"));
    bool lossless = false;
    EXPECT_EQ(fromQt(QStringLiteral("Čažoľá"), &lossless), cp1250::Text(bytes));
    EXPECT_TRUE(lossless);
}

TEST(QtText, CharactersOutsideTheCodePageAreToldNotCrashed) {
    // Starts at the opposite of the expected value, so the check below proves that fromQt wrote
    // it. The emoji takes two UTF-16 units in the QString but must give one "?", while the euro
    // sign has a byte of its own, 0x80.
    bool lossless = true;
    EXPECT_EQ(fromQt(QStringLiteral("ñ€😀"), &lossless), cp1250::Text("?\x80?"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(cp1250Char(U'ñ'), std::nullopt);
    EXPECT_EQ(cp1250Char(U'ť'), std::optional<char>('\x9D'));
}

TEST(HandlerGuard, ErrorsEndTheHandlerAndAreShown) {
    // Gathers the texts of the error boxes in order. Five handlers run but four texts are
    // expected, as the one that returns normally shows nothing. bad_alloc is itself a
    // std::exception, so its own text shows that it is told apart from the general case.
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    clock.stop();
    const int stopped = ticks;
    // Five intervals of the 10 ms clock: a timer still running would have moved the count by now.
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
        // Without the guard inside tick() this call would recurse without end. The clock is never
        // started, so the count comes from the direct calls alone: 1 after the first, and 2 after
        // the second, which shows that the guard is lifted once the handler returns.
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
    // Both helpers append the number in the machine's own byte order, which matches the
    // little-endian fields of a RIFF file on a little-endian machine.
    auto u32 = [&](quint32 v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 samples = 800;
    data.append("RIFF");
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples. With 800 samples of 2 bytes that is 36 + 1600 = 1636. At 8000
    // samples a second the sound lasts a tenth of a second.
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
    // Leaves the folder before dir_ is destroyed with the fixture and removes it.
    void TearDown() override { QDir::setCurrent(before_); }
    // Opening for writing alone empties an existing file, so this also replaces a broken sound
    // with a good one. The QFile closes as the function returns, so the caller finds the whole
    // file on disk.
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
        // The QFile object lives to the end of the block, so it is closed by hand to get its
        // buffered bytes to disk before QtSounds loads the file.
        broken.close();
        QFile::remove(QStringLiteral("Zvuky/Dobre.wav"));
        QtSounds sounds;
        // The notice has a line for each faulty sound, the keystroke sound first, and tells a
        // missing file from one that does not load.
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
        // A missing beat is thrown at the moment it is played, whereas faults in the keystroke and
        // error sounds are gathered in startNotice(). The failed play must not be counted either.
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

// ALSA's default device made a pipe that nobody reads (the file plugin over
// the null device), as a sound server that stopped answering: the first
// plays fill the pipe, then every write to the device blocks for good.
class StalledSoundDevice {
public:
    explicit StalledSoundDevice(const QString& dir) {
        const QByteArray pipe = QDir(dir).absoluteFilePath(QStringLiteral("stalled-device")).toLocal8Bit();
        const QByteArray config = QDir(dir).absoluteFilePath(QStringLiteral("asound.conf")).toLocal8Bit();
        if (mkfifo(pipe.constData(), 0600) != 0)
            return;
        // Held open without reading to the end of the test process: a write
        // left blocked in the pipe must not turn into a SIGPIPE.
        reader_ = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
        QFile file(QString::fromLocal8Bit(config));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" + pipe +
                   "\"\n  format raw\n}\n");
        file.close();
        // The variable belongs to the whole process and has to be set before the sound card is
        // opened, so the test builds this object ahead of QtSounds.
        setenv("ALSA_CONFIG_PATH", config.constData(), 1);
    }
    ~StalledSoundDevice() { unsetenv("ALSA_CONFIG_PATH"); }
    bool ready() const { return reader_ >= 0; }
    // The bytes written to the pipe and not yet read. As nobody reads them, the number can only
    // grow up to capacity().
    int waiting() const {
        int bytes = 0;
        ioctl(reader_, FIONREAD, &bytes);
        return bytes;
    }
    int capacity() const { return fcntl(reader_, F_GETPIPE_SZ); }

private:
    int reader_ = -1;
};

// Ends the test process when the code under test does not come back: a
// blocked sound would otherwise hang the test rather than fail it.
class Watchdog {
public:
    explicit Watchdog(const char* what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              // wait_for returns the value of the predicate, so a spurious wake-up does not end
              // the wait; it gives false only when 20 seconds pass with finished_ still unset.
              if (!done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) {
                  std::fprintf(stderr, "blocked: %s\n", what);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            // Set under the lock so that the change cannot fall between the thread's check of
            // finished_ and its going to sleep, where the notification would be lost.
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Must stay the last member: the thread starts during construction and uses the mutex, the
    // condition and the flag at once, so they have to be built before it.
    std::thread thread_;
};

TEST_F(QtSoundsTest, AStalledSoundDeviceNeverHoldsUpAKeystroke) {
    write(QStringLiteral("Dobre.wav"));
    write(QStringLiteral("Zle.wav"));
    write(QStringLiteral("Nízko.wav"));
    StalledSoundDevice device(dir_.path());
    ASSERT_TRUE(device.ready());
    Watchdog watchdog("a sound held up its caller");
    // Declared after the watchdog so that it is destroyed first: even when an ASSERT leaves the
    // test early, a destructor that blocks is still caught.
    auto sounds = std::make_unique<QtSounds>();
    sounds->openSoundCard();
    // Typing at a key each 5 ms until the device has stopped taking samples:
    // no play has come through for the last 200 ms.
    int asked = 0;
    // No real count equals -1, so the first round never passes for a still one. Forty still rounds
    // of 5 ms make the 200 ms, and the limit of 2000 keys ends the loop if the device keeps taking
    // sound.
    int played = -1;
    for (int still = 0; asked < 2000 && still < 40; ++asked) {
        sounds->playKeystroke();
        QTest::qWait(5);
        const int now = sounds->soundThread().played();
        still = now == played ? still + 1 : 0;
        played = now;
    }
    // A count that stands still could also mean that no sound ever got through, so the pipe must
    // be at least half full as well.
    ASSERT_GE(device.waiting(), device.capacity() / 2) << "the sounds never reached the device";
    ASSERT_LT(asked, 2000) << "the device never stalled";
    for (int key = 0; key < 1000; ++key) {
        sounds->playKeystroke();
        if (key % 10 == 0)
            sounds->playError();
        if (key % 100 == 0)
            sounds->playBeat("Zvuky/Nízko.wav");
    }
    QTest::qWait(100);
    EXPECT_EQ(sounds->soundThread().played(), played) << "the device did not stall";
    // playCount counts the plays asked for, even those the device never took, while played()
    // stands still. In 1000 keys every tenth adds an error sound, 100 in all, and every hundredth
    // a beat, 10 in all.
    EXPECT_EQ(sounds->playCount("Zvuky/Dobre.wav"), asked + 1000);
    EXPECT_EQ(sounds->playCount("Zvuky/Zle.wav"), 100);
    EXPECT_EQ(sounds->playCount("Zvuky/Nízko.wav"), 10);
    // Nor does the end of the program wait for the device.
    sounds.reset();
}

TEST(Translations, QtSpeaksSlovak) {
    // translate() gives back the source text when it finds no translation, so a catalogue that is
    // not loaded would show up below as the English words.
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otvoriť"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Áno"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nie"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušiť"));
    // The kind of a folder in the file dialog's list.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Priečinok"));
}

} // namespace

// The window icon is the desktop icon's key at every size the window
// manager may ask for: transparent around it, the dark body, the light face.
TEST(WindowIcon, ShowsTheKeyInItsColours) {
    const QIcon icon = programWindowIcon();
    // QIcon may return a smaller pixmap than the one asked for, so equal sizes show that the icon
    // really serves each size.
    for (const int side : {16, 32, 48})
        EXPECT_EQ(icon.pixmap(side, side).size(), QSize(side, side)) << side;
    const QImage image = icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // qRgb carries full alpha, so these two comparisons also require the pixels to be opaque.
    EXPECT_EQ(image.pixel(24, 2), qRgb(31, 58, 147)) << "the body";
    EXPECT_EQ(image.pixel(10, 10), qRgb(244, 246, 252)) << "the face";
}
