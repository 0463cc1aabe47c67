#include "app/practice_binding.h"

#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/main_window.h"
#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "ui/handler_guard.h"
#include "ui/qt_colour.h"
#include "ui/qt_text.h"

#include <QLabel>

namespace {

void showGauge(GaugeWidget& widget, const Gauge& gauge) {
    widget.setMaxValue(gauge.maxValue());
    widget.setProgress(gauge.progress());
    widget.setBarColor(toQColor(gauge.foreColor));
    widget.setBackColor(toQColor(gauge.backColor));
}

} // namespace

PracticeBinding::PracticeBinding(TForm1& form, PracticeEngine& engine) : form_(form), engine_(engine) {
    bindTypingField();
    bindClocks();
    bindCommands();
    form_.setMarks(this);
    refresh();
}

// Whatever the handler did before an error stopped it is shown all the same.
// A handler that fails pauses a running exercise before its message box comes
// up (a metronome beat that cannot play fails at the key that started the
// clocks, and the time would run on behind the box).
template <typename Body> void PracticeBinding::handle(Body&& body) {
    struct Refresh {
        PracticeBinding& binding;
        ~Refresh() { binding.refresh(); }
    } refresh{*this};
    try {
        body();
    } catch (...) {
        engine_.pauseForMessage();
        throw;
    }
}

void PracticeBinding::bindTypingField() {
    TypingField& field = *form_.Edit2;
    field.onKeyDown = [this](std::uint16_t& key) { handle([&] { engine_.Edit2KeyDown(key); }); };
    field.onKeyPress = [this](char& ch) { handle([&] { engine_.Edit2KeyPress(ch); }); };
    field.onChange = [this] {
        handle([&] {
            engine_.model().TypedLine = form_.Edit2->typedLine();
            engine_.Edit2Change();
        });
    };
}

void PracticeBinding::bindClocks() {
    auto tick = [this](void (PracticeEngine::*timer)()) {
        return [this, timer] { runHandler(&form_, [&] { handle([&] { (engine_.*timer)(); }); }); };
    };
    form_.Timer1.onTick = tick(&PracticeEngine::Timer1Timer);
    form_.Timer2.onTick = tick(&PracticeEngine::Timer2Timer);
    // Every 10 ms while typing: a tick that only counts the time since the
    // last key changes nothing on the window, and only the pause after an
    // idle spell is shown.
    form_.Timer3.onTick = [this] {
        runHandler(&form_, [&] {
            try {
                engine_.Timer3Timer();
            } catch (...) {
                engine_.pauseForMessage();
                refresh();
                throw;
            }
            if (engine_.model().TicksSinceKey == 0)
                refresh();
        });
    };
}

// A dead key pressed before a command does not reach into what comes after
// it: F2 starts the line clean, not with the accent on its first letter.
void PracticeBinding::bindCommands() {
    TForm1::Handlers& handlers = form_.handlers();
    const auto command = [this](auto body) {
        return [this, body] {
            form_.Edit2->forgetDeadKey();
            body();
        };
    };
    handlers.Znova1Click = command([this] {
        restarted_ = true;
        handle([&] { engine_.Znova1Click(); });
    });
    handlers.Pauza1Click = command([this] { handle([&] { engine_.Pauza1Click(); }); });
    handlers.Otvorisbor1Click = command([this] { handle([&] { engine_.Otvorisbor1Click(); }); });
    handlers.Nastavenie1Click = command([this] {
        handle([&] {
            engine_.stopClocks();
            form_.showSettings();
            form_.redrawMarks();
        });
    });
    handlers.Vyhodnotenie1Click = command([this] {
        handle([&] {
            engine_.model().InterimEvaluation = true;
            engine_.Pauza1Click();
        });
        form_.showEvaluation();
    });
}

void PracticeBinding::refresh() {
    const ExerciseModel& model = engine_.model();
    form_.showNumber(*form_.Label5, toQt(engine_.Label5));
    form_.showNumber(*form_.Label6, toQt(engine_.Label6));
    form_.showNumber(*form_.Label7, toQt(engine_.Label7));
    form_.showNumber(*form_.Label21, toQt(engine_.Label21));
    form_.Label22->setVisible(engine_.Label22Visible);
    showGauge(*form_.CGauge1, engine_.CGauge1);
    showGauge(*form_.CGauge2, engine_.CGauge2);
    showGauge(*form_.CGauge3, engine_.CGauge3);
    showGauge(*form_.CGauge4, engine_.CGauge4);
    showGauge(*form_.CGauge5, engine_.CGauge5);
    showGauge(*form_.CGauge6, engine_.CGauge6);
    if (fromQt(form_.Edit1->text()).bytes() != model.PracticeLine) {
        form_.Edit1->showLine(model.PracticeLine);
        // A screen reader, on the field that has the keys, reads the line to type.
        form_.Edit2->setAccessibleDescription(QStringLiteral("Text na odpísanie: ") + form_.Edit1->text());
        form_.announceLine(form_.Edit1->text());
    } else if (restarted_) {
        form_.announceLine(form_.Edit1->text());
    }
    restarted_ = false;
    if (form_.Edit2->typedLine() != model.TypedLine)
        form_.Edit2->setTypedLine(model.TypedLine);
    form_.Edit2->setEnabled(model.TypingEnabled);
    form_.updateMarks();
}
