#include "app/main_window.h"

#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/keyboard_image.h"
#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "ui/announcement.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"
#include "ui/qt_colour.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

constexpr int kClientWidth = 778;
constexpr int kClientHeight = 471;
constexpr int kPictureTop = 187;
// A number's room before its gauge, as the window was drawn: "99:59" of
// time left, five digits of characters.
constexpr int kNumberWidth = 187 - 148 - 1;
const QColor kBackground = toQColor(colours::MainBackground);

template <std::size_t N> QPolygon polygon(const std::array<MarkPoint, N>& points) {
    QPolygon shape;
    for (MarkPoint point : points)
        shape << QPoint(point.x, point.y);
    return shape;
}

// A control without a caption of its own gets the name a screen reader says
// for it; a label says its text.
template <typename Widget> Widget* named(Widget* widget, const char* name, const char* spoken = nullptr) {
    widget->setObjectName(QLatin1String(name));
    if (spoken)
        widget->setAccessibleName(QString::fromUtf8(spoken));
    return widget;
}

} // namespace

// The client area: it paints the window's background and, over it, the marks.
class TForm1::Client : public QWidget {
public:
    Client(TForm1* owner) : QWidget(owner), owner_(owner) {
        setFixedSize(kClientWidth, kClientHeight);
        setAutoFillBackground(true);
        // Its colour is its own, not the desktop theme's, and so is the colour
        // of the captions on it: a dark theme's light text would vanish here.
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kBackground);
        palette.setColor(QPalette::WindowText, toQColor(colours::Black));
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->FormPaint(painter);
    }

private:
    TForm1* owner_;
};

// "Pauza !!!" in large maroon letters. It takes its width from its text when
// it is first shown: measuring loads the large face, and most sessions never
// pause.
class PauseLabel : public QLabel {
public:
    explicit PauseLabel(QWidget* parent) : QLabel(QStringLiteral("Pauza !!!"), parent) {
        setFont(boldFont(38));
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette maroon = palette();
        maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
        setPalette(maroon);
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!sized_) {
            sized_ = true;
            // The left edge is kept and the width never falls below 154: text 120 wide still gets
            // 154, text 210 wide gets 210. pos() is read here, so the label must be placed before
            // it is first shown.
            const QPoint place = pos();
            adjustSize();
            setMinimumHeight(48);
            setGeometry(place.x(), place.y(), std::max(154, width()), 48);
        }
        QLabel::showEvent(event);
    }

private:
    bool sized_ = false;
};

TForm1::TForm1(std::unique_ptr<Sounds> sounds, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      sounds_(std::move(sounds)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Klepotnik"));
    setFont(windowFont());
    // The controls are children of client_, so it must exist before buildControls. The font is set
    // earlier still, because adjustSize measures the labels with the font they inherit.
    client_ = new Client(this);
    setCentralWidget(client_);
    buildControls();
    buildMenu();
    // The window takes the size its menu bar and the fixed client area ask for, and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    auto label = [this](const char* name, const QString& text, int left, int top, bool bold) {
        auto* l = named(new QLabel(text, client_), name);
        if (bold)
            l->setFont(boldFont(15));
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    auto gauge = [this](const char* name, const char* spoken, Qt::Orientation orientation, QRect place) {
        auto* g = named(new GaugeWidget(orientation, client_), name, spoken);
        g->setGeometry(place);
        g->setMaxValue(300);
        return g;
    };

    // A caption in a font wider than the one the window was drawn for keeps a
    // small gap before its number by moving left.
    auto caption = [&](const char* name, const QString& text, int left, int top, int numberLeft) {
        QLabel* l = label(name, text, left, top, true);
        const int end = numberLeft - 4;
        if (l->x() + l->width() > end)
            l->move(std::max(0, end - l->width()), top);
        return l;
    };
    Label20 = caption("Label20", QStringLiteral("Zostávajúci čas:"), 30, 10, 148);
    // The numbers grow to the right up to their gauges, and into a gauge's
    // left end only when they must (showNumber).
    auto number = [&](const char* name, int left, int top) {
        QLabel* l = label(name, QStringLiteral("0"), left, top, false);
        l->resize(kNumberWidth, l->height());
        return l;
    };
    Label21 = number("Label21", 148, 10);
    CGauge1 = gauge("CGauge1", "Zostávajúci čas", Qt::Horizontal, {187, 10, 198, 21});
    CGauge1->setBarColor(Qt::green);
    CGauge1->setProgress(300);
    Label2 = caption("Label2", QStringLiteral("Úderov za minútu:"), 394, 10, 522);
    Label6 = number("Label6", 522, 10);
    CGauge4 = gauge("CGauge4", "Úderov za minútu", Qt::Horizontal, {561, 10, 198, 21});
    CGauge4->setBarColor(Qt::green);
    CGauge4->setShowText(false);

    Label4 = caption("Label4", QStringLiteral("Zostávajúce znaky:"), 10, 39, 148);
    Label5 = number("Label5", 148, 39);
    CGauge2 = gauge("CGauge2", "Zostávajúce znaky", Qt::Horizontal, {187, 39, 198, 21});
    CGauge2->setBarColor(QColor(0, 0, 128));
    CGauge2->setProgress(300);
    Label3 = caption("Label3", QStringLiteral("Počet chýb:"), 437, 39, 522);
    Label7 = number("Label7", 522, 39);
    CGauge3 = gauge("CGauge3", "Počet chýb", Qt::Horizontal, {561, 39, 198, 21});
    CGauge3->setBackColor(Qt::green);
    CGauge3->setShowText(false);
    for (const auto& [shown, bar] : {std::pair{Label21, CGauge1}, std::pair{Label5, CGauge2},
                                     std::pair{Label6, CGauge4}, std::pair{Label7, CGauge3}})
        numberPlaces_.push_back({shown, bar, bar->geometry()});

    Edit1 = named(new PracticeLineField(client_), "Edit1", "Text na odpísanie");
    Edit1->setGeometry(0, 69, 779, 29);
    Edit1->setFont(practiceFont());
    QPalette yellow = Edit1->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    yellow.setColor(QPalette::Text, toQColor(colours::Black));
    Edit1->setPalette(yellow);

    Edit2 = named(new TypingField(client_), "Edit2", "Písanie");
    Edit2->setGeometry(-1, 128, 780, 29);
    Edit2->setFont(practiceFont());

    Label22 = named(new PauseLabel(client_), "Label22");
    Label22->setGeometry(286, 154, 154, 48);
    Label22->hide();

    CGauge6 = gauge("CGauge6", "Metronóm", Qt::Vertical, {9, 177, 40, 257});
    CGauge6->setBarColor(Qt::cyan);
    CGauge6->setBackColor(QColor(192, 192, 192));
    CGauge6->setMaxValue(100);
    CGauge6->setShowText(false);
    CGauge5 = gauge("CGauge5", "Oneskorenie úderu", Qt::Vertical, {729, 177, 40, 257});
    CGauge5->setBarColor(Qt::green);
    CGauge5->setBackColor(QColor(192, 192, 192));
    CGauge5->setShowText(false);

    Image1 = named(new KeyboardImage(client_), "Image1", "Klávesnica");
    Image1->move(115, kPictureTop);
    Image1->resize(0, 0);

    Panel1 = new FingerStrip(client_);
    Panel1->setAccessibleName(QStringLiteral("Prsty"));
    Panel1->setGeometry(0, 443, 779, 21);

    announcement_ = new Announcement(client_);
    Edit2->onFocusIn = [this] {
        if (!unreadLine_.isEmpty())
            announcement_->say(std::exchange(unreadLine_, QString()));
    };

    // Over the keyboard picture, which reaches into the bottom of its box.
    Label22->raise();
    Edit2->setFocus();
}

void TForm1::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Súbor"));
    file->setObjectName(QStringLiteral("Subor1"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> Handlers::*handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // The member pointer is followed when the action fires, so handlers set or replaced after
        // the menu was built are the ones that run.
        connect(action, &QAction::triggered, this, [this, handler] { run(handlers_.*handler); });
        return action;
    };
    Znova1 = item(file, "Znova1", QStringLiteral("&Začať znova"), QKeySequence(Qt::Key_F2),
                  &Handlers::Znova1Click);
    Pauza1 = item(file, "Pauza1", QStringLiteral("&Pauza"), QKeySequence(Qt::Key_F3), &Handlers::Pauza1Click);
    Nastavenie1 = item(file, "Nastavenie1", QStringLiteral("&Nastavenie"), QKeySequence(Qt::Key_F9),
                       &Handlers::Nastavenie1Click);
    Otvorisbor1 = item(file, "Otvorisbor1", QStringLiteral("&Otvoriť súbor"),
                       QKeySequence(Qt::CTRL | Qt::Key_O), &Handlers::Otvorisbor1Click);
    Vyhodnotenie1 = item(file, "Vyhodnotenie1", QStringLiteral("&Vyhodnotenie"), QKeySequence(Qt::Key_F10),
                         &Handlers::Vyhodnotenie1Click);
    Koniec1 = file->addAction(QStringLiteral("&Koniec"));
    Koniec1->setObjectName(QStringLiteral("Koniec1"));
    Koniec1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(Koniec1, &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Pomocník"));
    help->setObjectName(QStringLiteral("Pomocnk1"));
    Obsah1 = item(help, "Obsah1", QStringLiteral("&Obsah"), QKeySequence(Qt::Key_F1), &Handlers::Obsah1Click);
    Oprograme1 =
        item(help, "Oprograme1", QStringLiteral("O programe"), QKeySequence(), &Handlers::Oprograme1Click);
}

// For calls that come straight from a Qt event, where no caller could take an exception:
// runHandler deals with it. An unset handler does nothing.
void TForm1::run(const std::function<void()>& handler) {
    if (handler)
        runHandler(this, handler);
}

void TForm1::showNumber(QLabel& number, const QString& text) {
    if (number.text() == text)
        return;
    number.setText(text);
    const auto place = std::find_if(numberPlaces_.begin(), numberPlaces_.end(),
                                    [&](const NumberPlace& p) { return p.number == &number; });
    if (place == numberPlaces_.end())
        return;
    const QRect drawn = place->gaugePlace;
    const int width = std::max(kNumberWidth, number.sizeHint().width());
    number.resize(width, number.height());
    const int gaugeLeft = std::max(drawn.left(), number.x() + width + 1);
    place->gauge->setGeometry(QRect(QPoint(gaugeLeft, drawn.top()), drawn.bottomRight()));
}

// The state is not owned and is read again at each paint, so it must stay alive until another
// pointer, or null, is set.
void TForm1::setMarks(const PracticeMarks* marks) {
    marks_ = marks;
    redrawMarks();
}

void TForm1::setCommandsEnabled(bool enabled) {
    // Koniec1 and Oprograme1 are left out and stay usable.
    for (QAction* action : {Znova1, Pauza1, Nastavenie1, Otvorisbor1, Vyhodnotenie1, Obsah1})
        action->setEnabled(enabled);
}

void TForm1::setKeyboardPicture(const QImage& picture) {
    Image1->setPicture(picture);
    placeKeyboardPicture();
}

void TForm1::showKeyboardGuide(const QImage& clean, const std::vector<GuideMark>& marks, Rgb fill) {
    Image1->showMarks(clean, marks, fill);
    placeKeyboardPicture();
}

void TForm1::placeKeyboardPicture() {
    // A picture 548 wide goes to 389 - 274 = 115. It is placed again after each change, since the
    // width may differ.
    Image1->move(kClientWidth / 2 - Image1->width() / 2, kPictureTop);
}

MarkLayout TForm1::markLayout() const {
    MarkLayout geometry;
    // textLeft counts from the field's own edge, so the field's x is added to get client
    // coordinates. One advance, that of W, serves for all columns, which fits a font with equally
    // wide characters.
    geometry.firstColumnLeft = Edit1->x() + Edit1->textLeft();
    geometry.b = Edit1->y() + Edit1->height();
    geometry.g = Edit2->y() - geometry.b;
    geometry.w = QFontMetricsF(Edit1->font()).horizontalAdvance(QLatin1Char('W'));
    return geometry;
}

// Everything under the practice line is painted from the state at every paint,
// the caret too, so covering the window never loses a mark.
void TForm1::FormPaint(QPainter& painter) {
    if (!marks_)
        return;
    if (!marks_->setupDone() && handlers_.showSettings && !settingsQueued_) {
        // Shown after the paint: a window shown from inside a paint event
        // would paint over a half-finished frame.
        settingsQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            settingsQueued_ = false;
            if (marks_ && !marks_->setupDone())
                run(handlers_.showSettings);
        });
    }
    // Measured only when there is something to draw: measuring loads the
    // practice line's face, which the first paint, under the settings
    // window, does not otherwise need.
    std::optional<MarkLayout> geometry;
    auto layout = [&]() -> const MarkLayout& {
        if (!geometry)
            geometry = markLayout();
        return *geometry;
    };
    for (int i = 0; i < marks_->markCount(); ++i) {
        const std::optional<Rgb> colour = markColour(marks_->markAt(i));
        if (!colour)
            continue;
        painter.setPen(toQColor(*colour));
        painter.setBrush(toQColor(*colour));
        painter.drawPolygon(polygon(layout().diamond(i)));
    }
    // Columns count from 1, so 0 means no caret. It is drawn as an outline, the diamonds filled.
    if (const int column = marks_->caretColumn(); column > 0) {
        painter.setPen(toQColor(colours::Red));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(polygon(layout().caret(column)));
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    // Centring is done once, so a window hidden and shown again is not moved back to the middle.
    // frameGeometry counts the title bar too, so the whole window is centred.
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
    Edit2->setFocus();
}

// The engine calls these from inside its own handlers: an error goes back to
// the handler, which ends there.
namespace {
void call(const std::function<void()>& hook) {
    if (hook)
        hook();
}
} // namespace

// Repaints the whole client area without comparing. Recording the marks first keeps the next
// updateMarks from asking for the same paint again.
void TForm1::redrawMarks() {
    shown_ = currentMarks();
    client_->update();
}

TForm1::ShownMarks TForm1::currentMarks() const {
    ShownMarks now;
    if (!marks_)
        return now;
    now.marks.reserve(static_cast<size_t>(marks_->markCount()));
    for (int i = 0; i < marks_->markCount(); ++i)
        now.marks.push_back(marks_->markAt(i));
    now.caret = marks_->caretColumn();
    return now;
}

// From the bottom of the practice line down to the typing field, where the
// diamonds and the caret are drawn; it stops above the typing field, which
// would otherwise be painted again with every mark.
QRect TForm1::markBand() const {
    // With b 98 and g 30 the band covers rows 98 to 127, and the typing field starts at 128.
    const MarkLayout geometry = markLayout();
    return QRect(0, geometry.b, client_->width(), geometry.g);
}

void TForm1::updateMarks() {
    ShownMarks now = currentMarks();
    if (now == shown_)
        return;
    shown_ = std::move(now);
    client_->update(markBand());
}
void TForm1::showEvaluation() {
    call(handlers_.showEvaluation);
}
void TForm1::updateKeyboardGuide() {
    call(handlers_.updateKeyboardGuide);
}
void TForm1::resetFingerLabels() {
    Panel1->ResetFingerLabels();
}
// The engine asks for the focus when typing has just been enabled, before the
// window shows the new state; a disabled field would not take it.
void TForm1::focusTypingField() {
    Edit2->setEnabled(true);
    Edit2->setFocus(Qt::OtherFocusReason);
}
void TForm1::browseOwnFile() {
    call(handlers_.browseOwnFile);
}
void TForm1::announceLine(const QString& line) {
    unreadLine_ = line;
    if (Edit2->hasFocus())
        announcement_->say(std::exchange(unreadLine_, QString()));
}

void TForm1::showSettings() {
    call(handlers_.showSettings);
}
void TForm1::tickOwnFile() {
    call(handlers_.tickOwnFile);
}
