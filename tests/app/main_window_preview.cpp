/*
 * Fills the main window by hand with fixed values, with no exercise running behind it. The model
 * receives its lines and marks directly, the labels and gauges are set one by one, and a drawn
 * grid of keys serves as the keyboard picture. Once the event loop runs, a timer opens the dialog
 * named by the first argument, if there is one.
 */
#include "app/about_box.h"
#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/instructions_dialog.h"
#include "app/main_window.h"
#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "fake_sounds.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTimer>

// Shows the main window in the middle of an exercise, for looking at it:
// a practice line half typed with marks, the gauges and a guide. With
// "about" or "pokyny" it shows that dialog over it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ExerciseModel model;
    // The model and the marks are declared before the form, so they outlive the window that is
    // given a pointer to them.
    ExerciseMarks marks(model);
    model.SetupDone = true;
    model.PracticeLine =
        fromQt(QStringLiteral("Keď sa slnko skrylo za horu, išli sme domov po úzkej ceste cez pole. "))
            .bytes();
    model.TypedLine = fromQt(QStringLiteral("Keď sa slmko skrylo")).bytes();
    // Positions count from 1, so the caret stands one past the typed text.
    model.CaretPos = static_cast<int>(model.TypedLine.size()) + 1;
    model.LineMarks[5] = MarkSlow;
    // This falls on the m of "slmko", typed where the practice line has n.
    model.LineMarks[10] = MarkError;
    model.LineMarks[15] = MarkSlowError;

    TForm1 form(std::make_unique<FakeSounds>());
    form.setMarks(&marks);
    form.Edit1->showLine(model.PracticeLine);
    form.Edit2->setTypedLine(model.TypedLine);
    form.Label21->setText(QStringLiteral("4:12"));
    // The gauge takes seconds: 4:12 is 4 * 60 + 12 = 252.
    form.CGauge1->setProgress(252);
    form.Label6->setText(QStringLiteral("143"));
    form.CGauge4->setProgress(143);
    form.Label5->setText(QStringLiteral("431"));
    form.CGauge2->setMaxValue(450);
    form.CGauge2->setProgress(431);
    form.Label7->setText(QStringLiteral("2"));
    form.CGauge3->setMaxValue(9);
    form.CGauge3->setProgress(2);
    form.CGauge5->setProgress(210);
    form.CGauge6->setBackColor(Qt::cyan);
    form.Label22->show();
    form.Panel1->setTextColour(3, colours::Red);
    form.Panel1->setTextColour(10, colours::Yellow);

    QImage keyboard(560, 200, QImage::Format_RGB32);
    keyboard.fill(QColor(250, 250, 250));
    QPainter painter(&keyboard);
    painter.setPen(Qt::black);
    for (int row = 0; row < 5; ++row)
        for (int key = 0; key < 14; ++key)
            painter.drawRect(5 + key * 39 + row * 8, 5 + row * 38, 34, 34);
    painter.setBrush(Qt::red);
    // Key 3 of row 2, both counted from 0, starts at 138, 81; an offset of 12 centres the 10 pixel
    // circle in its 34 pixel square.
    painter.drawEllipse(QRect(5 + 3 * 39 + 2 * 8 + 12, 5 + 2 * 38 + 12, 10, 10));
    painter.end();
    form.setKeyboardPicture(keyboard);

    form.show();
    // Both dialogs are destroyed before their parent form, which would otherwise try to delete
    // objects on the stack.
    TAboutBox about(QDir::currentPath(), &form);
    TOKDlg instructions(&form);
    instructions.setLines({QStringLiteral("Cvičenie 1: základný rad"), QString(),
                           QStringLiteral("Prsty položte na základný rad: ľavý ukazovák na F, pravý na J."),
                           QStringLiteral("Píšte rovnomerne, bez pozerania na klávesnicu.")});
    const QString dialog = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // exec blocks until the dialog closes, so it is called from the running event loop, after the
    // main window has had time to appear.
    QTimer::singleShot(300, &form, [&] {
        if (dialog == QLatin1String("about"))
            about.exec();
        else if (dialog == QLatin1String("pokyny"))
            instructions.exec();
    });
    return app.exec();
}
