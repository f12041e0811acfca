#pragma once

#include <QProxyStyle>

// The explanation window's scroll bars: flat, in the palette's colours, with the window
// style's arrows. The call list's bar changes at almost every step, and the gradients of
// the desktop's bars would cost more than the rest of a step's painting.
class TFlacherBalken : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(
        ComplexControl control,
        const QStyleOptionComplex* option,
        QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
