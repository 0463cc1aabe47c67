#pragma once

#include <QString>
#include <QUrl>
#include <array>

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
