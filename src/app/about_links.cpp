/*
 * Turns the lines of a small text file into the link targets and notice of a dialog, and passes a
 * chosen link to the desktop. Both loaders read the file afresh through addressesIn, so they count
 * the same cleaned lines: the first three go through linkFor, the rest form the notice. Opening is
 * asynchronous where xdg-open exists, so a refusal can arrive after openThroughDesktop has
 * returned true.
 */
#include "app/about_links.h"

#include "practice/data_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {

QStringList addressesIn(const QString& path) {
    QStringList addresses;
    // A few lines of addresses: more than this is not such a file.
    const DataFile file = readDataFile(std::filesystem::path(path.toStdString()), 64 * 1024);
    // An unreadable file counts as one without lines: the links fall back and the notice is empty.
    if (!file.bytes)
        return addresses;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_ ]+="));
    for (const QString& text : QString::fromUtf8(*file.bytes).split(QLatin1Char('\n'))) {
        QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        line.remove(name);
        line = line.trimmed();
        // A bare "name=" is dropped and holds no place, so later addresses move up by one.
        if (!line.isEmpty())
            addresses << line;
    }
    return addresses;
}

} // namespace

AboutLink linkFor(const QString& address, const QString& programDir) {
    // Needs two characters before the colon, so "C:" is no scheme and goes on as a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (address.contains(QLatin1Char('@')) && !scheme.match(address).hasMatch())
        return {address, QUrl(QStringLiteral("mailto:") + address)};
    if (scheme.match(address).hasMatch()) {
        QString text = address;
        // Only the shown text loses the prefix; the URL keeps it.
        if (text.startsWith(QStringLiteral("mailto:")))
            text.remove(0, 7);
        return {text, QUrl(address)};
    }
    const QString path = QDir(programDir).absoluteFilePath(address);
    return {address, QUrl::fromLocalFile(path)};
}

std::array<AboutLink, 3> loadAboutLinks(const QString& programDir) {
    QStringList addresses = addressesIn(QDir(programDir).absoluteFilePath(QStringLiteral("about.txt")));
    const QStringList fallback = {QStringLiteral("KLEPOTNIK.html"), QStringLiteral("."),
                                  QStringLiteral("Cvičenia")};
    std::array<AboutLink, 3> links;
    for (int i = 0; i < 3; ++i) {
        // Filled by position: with one address in the file, the second and third links still come
        // from the fallback.
        const QString address = i < addresses.size() ? addresses.at(i) : fallback.at(i);
        links[static_cast<size_t>(i)] = linkFor(address, programDir);
    }
    if (links[1].text == QLatin1String("."))
        links[1].text = QDir(programDir).dirName();
    return links;
}

QString loadAboutNotice(const QString& programDir) {
    const QStringList lines = addressesIn(QDir(programDir).absoluteFilePath(QStringLiteral("about.txt")));
    return lines.size() > 3 ? lines.mid(3).join(QLatin1Char(' ')) : QString();
}

// `failed` is copied into the handlers, so it must stay callable after the caller is gone. The Qt
// path never calls it and reports through the return value alone.
bool openThroughDesktop(const QUrl& url, const std::function<void()>& failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // Owned by nobody and deleted once it ends: a process object deleted
    // while its program runs would end the browser xdg-open may have become.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // Otherwise QProcess would buffer whatever a long-running browser prints.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer started;
    started.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, started](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // A browser xdg-open ran itself may end much later, with
                         // a status of its own.
                         if (status == QProcess::NormalExit && code != 0 && started.elapsed() < 10'000 &&
                             failed)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         // A crash also ends in finished, which deletes the process; a failed
                         // start does not, so it is cleaned up here.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         if (failed)
                             failed();
                     });
    process->start();
    return true;
}
