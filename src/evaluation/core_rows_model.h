#pragma once

#include "evaluation/cell_paint.h"
#include "ui/qt_text.h"

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The role under which a cell tells the delegate how to paint it over.
inline constexpr int CellPaintRole = Qt::UserRole + 1;

// A read-only table over the rows the evaluation core filled. Cell texts are
// converted only when a cell is drawn, so a list of 100,000 words costs no
// more than its vector. With no rows the table keeps one empty row under the
// header, as the evaluation window shows it.
template <typename Row, int Columns> class CoreRowsModel : public QAbstractTableModel {
public:
    // The paint of a cell, asked at every drawing so that the settings'
    // current values decide it.
    using PaintRule = std::function<CellPaint(const Row&, int column)>;

    CoreRowsModel(const std::array<std::string, Columns>& header, PaintRule rule, QObject* parent = nullptr)
        : QAbstractTableModel(parent), rule_(std::move(rule)) {
        for (int c = 0; c < Columns; ++c)
            header_[c] = toQt(header[c]);
    }

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(rows_.size()));
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || rows_.empty())
            return {};
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return toQt(row.cells[static_cast<std::size_t>(index.column())]);
        case CellPaintRole:
            return static_cast<int>(rule_(row, index.column()));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // The initial widths cut some headers short; the whole text shows on hover.
        const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
        if (orientation == Qt::Horizontal && text && section >= 0 && section < Columns)
            return header_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

private:
    std::array<QString, Columns> header_;
    PaintRule rule_;
    std::vector<Row> rows_;
};
