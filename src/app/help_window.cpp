#include "help_window.h"

#include "data_file.h"
#include "user_error.h"

#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Klepotnik – Pomocník"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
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
    show();
    raise();
    activateWindow();
}
