#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

// The application's palette with some colours changed, or another palette, for as long as this
// lives: the earlier palette comes back afterwards, also when a test stops halfway.
class ScopedPalette
{
public:
    explicit ScopedPalette(const QPalette &palette) : m_before(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    explicit ScopedPalette(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
        : m_before(QApplication::palette())
    {
        QPalette palette = m_before;
        for (const auto &[role, colour] : colours)
            palette.setColor(role, colour);
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(m_before); }
    ScopedPalette(const ScopedPalette &) = delete;
    ScopedPalette &operator=(const ScopedPalette &) = delete;

private:
    QPalette m_before;
};
