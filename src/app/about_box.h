#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

// The About box "O programe": the logo, name and version, three links and a
// notice. A link opens through the desktop's handler; if nothing opens it,
// the user is told, with the link's address.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `programDir` holds "Logo.bmp" and "about.txt".
    explicit TAboutBox(const QString& programDir, QWidget* parent = nullptr);

    std::function<bool(const QUrl&)> openUrl;

    // Why the logo is missing from the box, as the user is told before it
    // opens; empty when the logo was loaded.
    const QString& logoProblem() const { return logoProblem_; }

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString logoProblem_;
};
