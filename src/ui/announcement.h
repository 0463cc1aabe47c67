#pragma once

#include <QWidget>

// Says a short text to a screen reader without taking the focus from where
// the keys go: a notification, which Orca reads out as it comes up. Qt 6.4
// has no announcement of its own, and a changed description goes unread.
// The widget itself is never shown and takes no room.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    // Reads `text` out now, as the notification's name; an empty text is
    // not read. Sent only while a screen reader listens.
    void say(const QString& text);

signals:
    // Each text given to be read out, whether or not anything listens.
    void said(const QString& text);
};
