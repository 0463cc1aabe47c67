#include "app/about_box.h"

#include "app/about_links.h"
#include "keyboard/bitmap_check.h"
#include "practice/data_file.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {

// A screen reader says each control's text, the logo's name aside.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label holding one link. Tab comes to the link and goes on to the next
// control (a label would first step off its last link and keep the focus
// with nothing marked), and Enter or the space bar opens it.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Come to with Tab, the label marks its link.
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            QLabel::focusNextPrevChild(event->reason() == Qt::TabFocusReason);
    }
    bool focusNextPrevChild(bool next) override {
        QWidget* control = this;
        do
            control = next ? control->nextInFocusChain() : control->previousInFocusChain();
        while (control != this &&
               !(control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)));
        control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            event->accept();
            emit linkActivated(QString());
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

// Why the desktop did not open `url`, in the user's words: a file link names
// the file, and one whose file is gone says so.
QString linkProblem(const QUrl& url) {
    if (!url.isLocalFile()) {
        const QString address = url.scheme() == QLatin1String("mailto") ? url.path() : url.toString();
        return QString::fromStdString(
            messages::linkNotOpened(address.toStdString(), messages::LinkTarget::Address));
    }
    const QFileInfo file(QDir::cleanPath(url.toLocalFile()));
    const std::string path = QDir::toNativeSeparators(file.absoluteFilePath()).toStdString();
    if (!file.exists())
        return QString::fromStdString(messages::cannotOpen(path, FileFault::Missing));
    return QString::fromStdString(messages::linkNotOpened(path, file.isDir() ? messages::LinkTarget::Folder
                                                                             : messages::LinkTarget::File));
}

} // namespace

TAboutBox::TAboutBox(const QString& programDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      openUrl([this](const QUrl& url) {
          return openThroughDesktop(
              url, [box = QPointer<TAboutBox>(this), url] { showError(box, linkProblem(url)); });
      }) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programe"));
    setFont(windowFont());
    setFixedSize(366, 308);
    setModal(true);

    auto* panel = named(new QFrame(this), "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(10, 10, 346, 255);

    ProgramIcon = named(new QLabel(panel), "ProgramIcon");
    ProgramIcon->setGeometry(10, 10, 120, 117);
    ProgramIcon->setAccessibleName(QStringLiteral("Logo programu Klepotnik"));
    const QString logoPath = QDir(programDir).absoluteFilePath(QStringLiteral("Logo.bmp"));
    const std::filesystem::path logoFile(logoPath.toStdString());
    const DataFile logoBytes = readDataFile(logoFile);
    QPixmap logo;
    if (!logoBytes.bytes)
        logoProblem_ =
            QString::fromUtf8(UserError::cannotOpenFile(logoFile.string(), logoBytes.fault).what());
    else if (!checkBitmap(*logoBytes.bytes) ||
             !logo.loadFromData(reinterpret_cast<const uchar*>(logoBytes.bytes->data()),
                                static_cast<uint>(logoBytes.bytes->size()), "BMP"))
        logoProblem_ = QString::fromUtf8(UserError::bitmapNotValid(logoFile.string()).what());
    else
        ProgramIcon->setPixmap(logo);

    auto text = [panel](const char* name, const QString& caption, int left, int top) {
        auto* label = named(new QLabel(caption, panel), name);
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    ProductName = text("ProductName", QStringLiteral("Klepotnik"), 197, 10);
    ProductName->setFont(boldFont(23));
    ProductName->adjustSize();
    Version = text("Version", QStringLiteral("Verzia 0.91 alfa"), 207, 39);

    const std::array<AboutLink, 3> links = loadAboutLinks(programDir);
    // The links are blue; on the dark panel of a dark desktop theme a light
    // blue, as the dark blue could not be read there.
    const bool darkPanel = panel->palette().color(QPalette::Window).lightness() < 128;
    const QString blue = darkPanel ? QStringLiteral("rgb(128,160,255)") : QStringLiteral("rgb(0,0,255)");
    auto link = [&](const char* name, const AboutLink& target, int left, int top) {
        QLabel* label = named(new LinkLabel(target.text, panel), name);
        label->move(left, top);
        label->setFont(fontOf(QStringLiteral("MS Sans Serif"), 15));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(blue));
        label->setCursor(Qt::PointingHandCursor);
        // Tab reaches the links as well, and Enter opens the one it is on.
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // Only Tab: a link clicked with the mouse leaves the focus where it
        // was, so that Enter still presses OK and does not open it again.
        label->setFocusPolicy(Qt::TabFocus);
        label->setText(QStringLiteral("<a href=\"%1\" style=\"color: %3; text-decoration: none\">%2</a>")
                           .arg(target.url.toString(QUrl::FullyEncoded), target.text.toHtmlEscaped(), blue));
        label->adjustSize();
        // The focus frame runs along the text's right and bottom edges, which
        // the size just fitted to the text leaves out: a pixel more shows them.
        label->resize(label->size() + QSize(1, 1));
        const QUrl url = target.url;
        connect(label, &QLabel::linkActivated, this, [this, url] {
            if (openUrl && !openUrl(url))
                showError(this, linkProblem(url));
        });
        return label;
    };
    Label2 = link("Label2", links[0], 207, 79);
    Label5 = link("Label5", links[1], 170, 98);

    Comments = named(new QLabel(panel), "Comments");
    Comments->setGeometry(167, 122, 159, 100);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QString notice = loadAboutNotice(programDir);
    Comments->setText(
        notice.isEmpty()
            ? QStringLiteral("Licencia programu zatiaľ nie je určená. Všetky práva sú vyhradené.")
            : notice);
    // A longer notice takes a smaller type rather than run into "Použité lekcie sú z:".
    const int room = 207 - 122;
    for (int pixels = 14; pixels > 9 && Comments->heightForWidth(Comments->width()) > room; --pixels)
        Comments->setFont(fontOf(QStringLiteral("MS Sans Serif"), pixels - 1));

    Label3 = text("Label3", QStringLiteral("Použité lekcie sú z:"), 187, 207);
    Label4 = link("Label4", links[2], 138, 226);

    OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    OKButton->setGeometry(137, 271, 92, 31);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The box opens on OK, as Enter answers it; Tab goes on to the links.
    OKButton->setFocus(Qt::OtherFocusReason);
}
