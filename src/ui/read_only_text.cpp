/*
 * Swallows input method events on a view for as long as its readOnly property is true.
 */
#include "ui/read_only_text.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

class ComposedTextFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Read at each event, so a view made editable later takes them.
        if (event->type() == QEvent::InputMethod && watched->property("readOnly").toBool()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void refuseComposedText(QWidget* view) {
    view->installEventFilter(new ComposedTextFilter(view));
}
