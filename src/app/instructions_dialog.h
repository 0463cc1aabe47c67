#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The instructions dialog "Pokyny": the instructions of an exercise, read-only,
// with the focus in the text so the arrow and page keys scroll it at once.
// Enter in the text closes it, as OK and the close box do.
class TOKDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKDlg(QWidget* parent = nullptr);

    // Replaces the instructions with these lines (UTF-8 text from Windows-1250
    // lines goes through toQt first).
    void setLines(const QStringList& lines);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
