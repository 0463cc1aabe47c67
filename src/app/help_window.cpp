#include "app/help_window.h"

#include "practice/data_file.h"
#include "practice/user_error.h"
#include "ui/read_only_text.h"
#include "ui/window_placement.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help's page and pictures are read like every other data file of the
// program folder: a pipe or a device in a picture's place leaves the picture
// out instead of stopping the program for ever.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        // The page and its pictures are a few hundred kB.
        constexpr std::size_t MaxHelpFileBytes = 16 * 1024 * 1024;
        const DataFile file =
            readDataFile(std::filesystem::path(url.toLocalFile().toStdString()), MaxHelpFileBytes, true);
        // Something in its place, not nothing: given nothing, the document
        // and its image handler would open the file themselves.
        if (!file.bytes) {
            if (type != QTextDocument::ImageResource)
                return QByteArray();
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QByteArray(file.bytes->data(), static_cast<qsizetype>(file.bytes->size()));
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* over) : browser_(new HelpBrowser(this)), over_(over) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Klepotnik - Pomocník"));
    // A window of its own that can go behind the main window; it does not
    // keep the program running once the main window has closed.
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    // The arrow keys move an insertion point through the text, line by line,
    // which a screen reader follows and reads; Tab still goes from link to link.
    browser_->setTextInteractionFlags(browser_->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    browser_->setAccessibleName(QStringLiteral("Pomocník"));
    refuseComposedText(browser_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Wide enough for the pictures of the windows (778 pixels) beside the
    // scroll bar.
    resize(830, 620);
}

void HelpWindow::showTopic(const QString& topic) {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("KLEPOTNIK.html"));
    // Tried here first: the browser would wait for ever on a pipe in the
    // file's place.
    const DataFile file = readDataFile(std::filesystem::path(path.toStdString()), 1);
    if (!file.bytes)
        throw UserError::cannotOpenFile(path.toStdString(), file.fault);
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(topic);
    browser_->setSource(url);
    if (!isVisible()) {
        // Never larger than the screen it opens on.
        if (const QScreen* screen = over_ ? over_->screen() : this->screen()) {
            const QSize room = screen->availableGeometry().size() - QSize(40, 60);
            resize(size().boundedTo(room));
        }
        // Where the learner looks, its title bar on the screen; later where
        // the learner left it.
        if (over_ && !placed_) {
            placed_ = true;
            centreOver(*this, *over_);
        }
    }
    // Wayland lets a program raise no window of its own, and compositors
    // without xdg-activation (Weston) ignore Qt's request: a help that went
    // behind the main window comes up in front, as a window newly shown does.
    if (isVisible() && !isActiveWindow() && QGuiApplication::platformName() == QLatin1String("wayland"))
        hide();
    show();
    raise();
    activateWindow();
}
