#pragma once

#include <QWidget>

// The legend ("Zeichenerklärung"): the marks in the drawing's own shapes and colours,
// each with its meaning, as the core draws it; a screen reader reads it in words.
class TLegendenfeld : public QWidget {
    Q_OBJECT

public:
    explicit TLegendenfeld(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
