/*
 * Builds a fixed-size modal dialog around a read-only text and an OK button. The text keeps the
 * keyboard focus, so an event filter on it catches Enter and accepts the dialog, the same end a
 * click on OK reaches.
 */
#include "app/instructions_dialog.h"

#include "ui/fonts.h"
#include "ui/read_only_text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The dialog was drawn at 96 pixels per inch, the other windows at 120, and
// all of them are shown at the scale of 120: its sizes grow by a quarter.
constexpr int scaled(int designPixels) {
    // Adding 48, half the divisor, rounds to the nearest pixel, halves upwards: 75 gives 9048 / 96
    // = 94 (93.75 exactly), 242 gives 303 (302.5).
    return (designPixels * 120 + 48) / 96;
}

} // namespace

TOKDlg::TOKDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("OKDlg"));
    setWindowTitle(QStringLiteral("Pokyny"));
    setFont(windowFont());
    setFixedSize(scaled(376), scaled(242));
    setModal(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Pokyny"));
    Memo1->setGeometry(scaled(8), scaled(8), scaled(361), scaled(193));
    Memo1->setReadOnly(true);
    refuseComposedText(Memo1);
    // Must follow setReadOnly, which resets these flags; the keyboard flag is what gives read-only
    // text a cursor to move.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setFont(fontOf(QStringLiteral("Courier New"), scaled(13)));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->installEventFilter(this);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(scaled(151), scaled(212), scaled(75), scaled(25));
    OKBtn->setDefault(true);
    // Tab cannot reach the button, so only a click takes the focus from the text.
    OKBtn->setFocusPolicy(Qt::ClickFocus);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TOKDlg::setLines(const QStringList& lines) {
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
}

void TOKDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Repeated at every showing, since a click on OK may have left the focus there.
    Memo1->setFocus(Qt::OtherFocusReason);
}

bool TOKDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key, Enter the one on the numeric keypad.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
