#pragma once

#include <QApplication>
#include <QFont>

// The application's font at another point size, for as long as this lives, as a desktop with a
// larger system font gives it: the earlier font comes back afterwards, also when a test stops
// halfway. A size of 0 keeps the font as it is.
class ScopedFont
{
public:
    explicit ScopedFont(int pointSize) : m_before(QApplication::font())
    {
        if (pointSize <= 0)
            return;
        QFont font = m_before;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~ScopedFont() { QApplication::setFont(m_before); }
    ScopedFont(const ScopedFont &) = delete;
    ScopedFont &operator=(const ScopedFont &) = delete;

private:
    QFont m_before;
};
