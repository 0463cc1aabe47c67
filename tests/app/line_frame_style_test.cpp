/*
 * Draws the same line edit with the application's style and with LineFrameStyle, then compares the
 * images pixel by pixel.
 */
#include "fonts.h"
#include "line_frame_style.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QImage field(QStyle* style, bool readOnly) {
    QLineEdit edit;
    // setStyle takes no ownership, so the caller's style must outlive the edit.
    if (style)
        edit.setStyle(style);
    edit.setFont(practiceFont());
    edit.resize(300, 29);
    edit.setReadOnly(readOnly);
    edit.setText(QStringLiteral("fjá čč"));
    return edit.grab().toImage();
}

// The frame is drawn once and copied; the field must look as drawn directly.
TEST(LineFrameStyle, FieldsLookAsWithTheApplicationsStyle) {
    LineFrameStyle style;
    for (const bool readOnly : {false, true}) {
        const QImage direct = field(nullptr, readOnly);
        EXPECT_EQ(field(&style, readOnly), direct) << "read-only " << readOnly;
        // One style serves both rounds, so an editable frame must not reappear on the read-only
        // field.
        EXPECT_EQ(field(&style, readOnly), direct) << "from the cache, read-only " << readOnly;
    }
}

} // namespace
