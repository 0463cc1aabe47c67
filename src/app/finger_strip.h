#pragma once

#include "keyboard/keyboard_guide.h"
#include "practice/colour.h"

#include <QFrame>
#include <array>

class QLabel;

// Panel1: the eleven finger labels along the bottom of the main window. Their
// backgrounds never change; the text colour tells whether a finger is
// involved (black no, yellow for the first key of a two-key sequence, red now).
class FingerStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int LabelCount = FingerLabelCount;

    explicit FingerStrip(QWidget* parent = nullptr);

    void setTextColour(int index, Rgb colour);
    void setTextColours(const std::array<Rgb, LabelCount>& colours);
    void ResetFingerLabels();

    QLabel* label(int index) const { return labels_[static_cast<size_t>(index)]; }
    Rgb textColour(int index) const { return colours_[static_cast<size_t>(index)]; }

private:
    std::array<QLabel*, LabelCount> labels_{};
    std::array<Rgb, LabelCount> colours_{};
};
