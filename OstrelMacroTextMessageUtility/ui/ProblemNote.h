#pragma once

#include <QPushButton>

#include <cstddef>

namespace OstrelMacroTextMessageUtility {

// The status bar's lasting note of how many entries will not read back as shown: a flat button
// that reads like a link and is hidden while every entry reads back. It never takes the focus,
// so clicking it leaves the keyboard in the grid.
class ProblemNote : public QPushButton
{
    Q_OBJECT

public:
    explicit ProblemNote(QWidget *parent = nullptr);

    void setProblemCount(std::size_t count);
};

} // namespace OstrelMacroTextMessageUtility
