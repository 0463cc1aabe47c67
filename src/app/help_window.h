#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help: "KLEPOTNIK.html" from the program folder, opened at a
// topic ("Pomoc", "Popis").
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // A window of its own; it first opens in the middle of `over`, when given.
    explicit HelpWindow(QWidget* over = nullptr);

    // Throws UserError naming the help file when it is missing or no file.
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QWidget* over_;
    bool placed_ = false;
};
