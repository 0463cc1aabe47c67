#include "help_window.h"

#include "user_error.h"

#include <QDir>
#include <QFileInfo>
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
    if (!QFileInfo(path).isReadable())
        throw UserError::cannotOpenFile(path.toStdString());
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(topic);
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}
