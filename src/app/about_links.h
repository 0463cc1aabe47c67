#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <functional>

// The three addresses the About box links to: contact, the program's page and
// where the lessons come from, in that order.
struct AboutLink {
    QString text;
    QUrl url;
};

// From "about.txt" (UTF-8) in `programDir`: one address a line (an optional "name="
// before it; empty lines and lines starting with '#' skipped). An address
// without a scheme names a file or folder in the program folder. Where the
// file gives fewer than three, the help file, the program folder and the
// exercise folder stand in.
std::array<AboutLink, 3> loadAboutLinks(const QString& programDir);

// The notice of the About box: the lines of "about.txt" after the three
// addresses, joined; empty when there are none.
QString loadAboutNotice(const QString& programDir);

AboutLink linkFor(const QString& address, const QString& programDir);

// Hands `url` to the desktop: to xdg-open, which tells by its exit status
// whether a program took the link, and `failed` is called when it says none
// did (Qt's own opening only tells that it started xdg-open); without
// xdg-open, to Qt's opening (a desktop portal). False when nothing could even
// be asked. The opener is left running when the caller goes: it may be the
// browser itself.
bool openThroughDesktop(const QUrl& url, const std::function<void()>& failed);
