#pragma once

class QAbstractItemView;

// A view that takes the keyboard focus has a current cell, the first one if
// it has none, selected as the arrow keys would select it, so that the mark
// of the current cell shows where the arrow keys start; also when its model
// is filled anew while it has the focus. A click makes its own cell current.
void keepACurrentCell(QAbstractItemView& view);
