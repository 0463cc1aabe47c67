#pragma once

// How a table cell is painted over after its normal drawing.
enum class CellPaint { None, Red, Lime };
