#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Answers the modal windows the program opens, one queued answer per window
// in the order they come up: each answer looks at the window and closes it.
// The windows block in their own event loops, where a fast timer finds them.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalAnswers() {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    void then(Answer answer) { answers_.push_back(std::move(answer)); }
    // A modal window the test shows itself, without an event loop of its
    // own: the windows to answer are those that come up over it.
    void leaveAlone(QWidget* window) { leftAlone_ = window; }
    // Modal windows that came up with no answer left; each was rejected.
    int unexpected() const { return unexpected_; }
    int answered() const { return answered_; }
    bool done() const { return answers_.empty(); }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == current_ || modal == leftAlone_)
            return;
        current_ = modal;
        if (answers_.empty()) {
            ++unexpected_;
            modal->close();
        } else {
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            ++answered_;
            answer(modal);
        }
        // The same window may come up again later (the evaluation window is
        // made once); it is a new showing once it has been hidden.
        if (current_ && !current_->isVisible())
            current_ = nullptr;
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    QPointer<QWidget> current_;
    QPointer<QWidget> leftAlone_;
    int unexpected_ = 0;
    int answered_ = 0;
};
