// The small widgets the preview is built from: page images, cell frames and range-checked spin boxes.
#pragma once

#include "report/ui/PageImages.h"

#include <QIcon>
#include <QSpinBox>
#include <QWidget>

namespace tfx {

// An image control showing one page image, found by name, scaled to the control; click alerted.
class PageImageView : public QWidget
{
    Q_OBJECT
public:
    PageImageView(const PageImages &images, QWidget *parent = nullptr);

    void setImageName(const QString &name);
    QString imageName() const { return m_name; }
    bool isLoaded() const { return m_images.find(m_name) != nullptr; }
    // Natural size in pixels of this widget's screen; empty when the image cannot be found.
    QSize naturalPixelSize() const;
    // Leaves a margin so a frame under the image keeps its border visible.
    void setInset(int pixels) { m_inset = pixels; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const PageImages &m_images;
    QString m_name;
    int m_inset = 0;
};

// A grid cell's box: black border, white fill.
class CellFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A spin box that lets the user type any number of its digits, then tells whether the number was
// within its range, so the window can set an out-of-range entry to the nearest limit.
class LimitSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    LimitSpinBox(int digits, int minimum, int maximum, QWidget *parent = nullptr);

    void setLimits(int minimum, int maximum);
    int lowerLimit() const { return m_minimum; }
    int upperLimit() const { return m_maximum; }
    void stepBy(int steps) override;
    // The window redraws the control from its variable without raising an event.
    void showValue(int value);

Q_SIGNALS:
    void newSelection(int value); // arrows, wheel or arrow keys: always within the limits
    void accepted(int value); // a typed value within the limits
    void rejected(int value); // a typed value outside them

private:
    void onValueChanged(int value);

    int m_minimum;
    int m_maximum;
    bool m_stepping = false;
};

// The preview's icons and its magnifier-with-plus cursor.
QIcon printerIcon();
QIcon exitIcon();
QIcon magnifierIcon();
QCursor magnifierPlusCursor();

} // namespace tfx
