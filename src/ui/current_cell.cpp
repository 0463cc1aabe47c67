#include "ui/current_cell.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>

namespace {

// The evaluation's pages fill their tables anew as they come forward, after
// the focus came to them: the cell is marked again then.
class CurrentCellKeeper : public QObject {
public:
    explicit CurrentCellKeeper(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
        connect(view->model(), &QAbstractItemModel::modelReset, this, [this] {
            if (view_->hasFocus())
                markFirstCell();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click makes its own cell current.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            markFirstCell();
        return QObject::eventFilter(watched, event);
    }

private:
    void markFirstCell() {
        const QModelIndex first = view_->model()->index(0, 0);
        if (!view_->currentIndex().isValid() && first.isValid())
            view_->selectionModel()->setCurrentIndex(first, selectAsTheArrowKeys());
    }

    // Selected as the arrow keys select the cell they come to, the first
    // cell is drawn as any current one.
    QItemSelectionModel::SelectionFlags selectAsTheArrowKeys() const {
        const QAbstractItemView::SelectionMode mode = view_->selectionMode();
        if (mode == QAbstractItemView::NoSelection || mode == QAbstractItemView::MultiSelection)
            return QItemSelectionModel::NoUpdate;
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (view_->selectionBehavior() == QAbstractItemView::SelectRows)
            flags |= QItemSelectionModel::Rows;
        else if (view_->selectionBehavior() == QAbstractItemView::SelectColumns)
            flags |= QItemSelectionModel::Columns;
        return flags;
    }

    QAbstractItemView* view_;
};

} // namespace

void keepACurrentCell(QAbstractItemView& view) {
    new CurrentCellKeeper(&view);
}
