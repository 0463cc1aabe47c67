#pragma once

#include "app/practice_marks.h"
#include "app/qt_clock.h"
#include "keyboard/keyboard_guide.h"
#include "practice/colour.h"
#include "practice/mark_geometry.h"
#include "practice/practice_ports.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class Announcement;
class FingerStrip;
class KeyboardImage;
class GaugeWidget;
class PracticeLineField;
class QAction;
class QImage;
class QLabel;
class QPainter;
class TypingField;

// The main practice window. It shows the practice line, the typing field,
// the gauges, the keyboard picture and the finger labels, draws the marks
// under the practice line from the exercise state, and carries out the menu
// commands through the handlers it is given. Controls keep the names the
// program knows them by, as object and accessible names too.
class TForm1 : public QMainWindow, public PracticeWindow {
    Q_OBJECT
public:
    // The handlers of the menu commands and of what the practice engine asks
    // of the other windows; each runs at the edge of a Qt event, so an error
    // it throws is shown and the program goes on.
    struct Handlers {
        std::function<void()> Znova1Click;
        std::function<void()> Pauza1Click;
        std::function<void()> Nastavenie1Click;
        std::function<void()> Otvorisbor1Click;
        std::function<void()> Vyhodnotenie1Click;
        std::function<void()> Obsah1Click;
        std::function<void()> Oprograme1Click;
        // Shows the settings window; FormPaint runs it until an exercise has started.
        std::function<void()> showSettings;
        std::function<void()> showEvaluation;
        std::function<void()> updateKeyboardGuide;
        std::function<void()> browseOwnFile;
        std::function<void()> tickOwnFile;
    };

    explicit TForm1(std::unique_ptr<Sounds> sounds, QWidget* parent = nullptr);
    ~TForm1() override;

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    Handlers& handlers() { return handlers_; }
    // The state the window paints its marks from (none: nothing painted).
    void setMarks(const PracticeMarks* marks);

    // While the settings window is up the six commands that would disturb it
    // are disabled.
    void setCommandsEnabled(bool enabled);
    // Image1: the keyboard picture at its natural size, centred, 187 below the top.
    void setKeyboardPicture(const QImage& picture);
    // The same picture, `clean` unmarked, with the guide's marks on it.
    void showKeyboardGuide(const QImage& clean, const std::vector<GuideMark>& marks, Rgb fill);

    Sounds& sounds() { return *sounds_; }
    MarkLayout markLayout() const;
    // The client area the controls are placed in.
    QWidget* client() const { return client_; }

    // Paints the band under the practice line again when its marks or caret
    // changed since the last paint was asked for; the rest stays as it is.
    void updateMarks();
    // Shows `text` in a number before its gauge: Label21, Label5, Label6 or
    // Label7. A number wider than the room the window was drawn with (hours
    // of time left, the characters of a very long text) takes the room from
    // the left of its gauge, whose right edge stays; a number that fits
    // leaves the gauge where the window was drawn.
    void showNumber(QLabel& number, const QString& text);
    // Reads a new line of the exercise out to a screen reader: at once while
    // the typing field has the keys, or else when it takes them again.
    void announceLine(const QString& line);

    // PracticeWindow
    void redrawMarks() override;
    void showEvaluation() override;
    void updateKeyboardGuide() override;
    void resetFingerLabels() override;
    void focusTypingField() override;
    void browseOwnFile() override;
    void showSettings() override;
    void tickOwnFile() override;

    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label22 = nullptr;
    GaugeWidget* CGauge1 = nullptr;
    GaugeWidget* CGauge2 = nullptr;
    GaugeWidget* CGauge3 = nullptr;
    GaugeWidget* CGauge4 = nullptr;
    GaugeWidget* CGauge5 = nullptr;
    GaugeWidget* CGauge6 = nullptr;
    PracticeLineField* Edit1 = nullptr;
    TypingField* Edit2 = nullptr;
    KeyboardImage* Image1 = nullptr;
    FingerStrip* Panel1 = nullptr;

    QtClock Timer1{1000, Qt::CoarseTimer};
    QtClock Timer2{1000, Qt::PreciseTimer};
    QtClock Timer3{10, Qt::PreciseTimer};

    QAction* Znova1 = nullptr;
    QAction* Pauza1 = nullptr;
    QAction* Nastavenie1 = nullptr;
    QAction* Otvorisbor1 = nullptr;
    QAction* Vyhodnotenie1 = nullptr;
    QAction* Koniec1 = nullptr;
    QAction* Obsah1 = nullptr;
    QAction* Oprograme1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Client;

    void buildControls();
    void buildMenu();
    void FormPaint(QPainter& painter);
    void run(const std::function<void()>& handler);
    void placeKeyboardPicture();
    QRect markBand() const;
    // The marks and the caret as the last asked-for paint shows them.
    struct ShownMarks {
        std::vector<std::int32_t> marks;
        int caret = 0;
        bool operator==(const ShownMarks&) const = default;
    };
    ShownMarks currentMarks() const;

    // A number and the gauge after it, with the gauge's place as drawn.
    struct NumberPlace {
        QLabel* number;
        GaugeWidget* gauge;
        QRect gaugePlace;
    };

    std::unique_ptr<Sounds> sounds_;
    Handlers handlers_;
    std::vector<NumberPlace> numberPlaces_;
    const PracticeMarks* marks_ = nullptr;
    QWidget* client_ = nullptr;
    bool centred_ = false;
    bool settingsQueued_ = false;
    Announcement* announcement_ = nullptr;
    QString unreadLine_;
    ShownMarks shown_;
};
